#include "sim/scripting/SimActionFactory.h"

namespace Sim
{

// Each file of actions/ defines the function of its name. They are declared here, not in a header, so that a new
// family does not rebuild all the others.
void RegisterAcrobaticActions(SimActionFactory& factory);
void RegisterAimActions(SimActionFactory& factory);
void RegisterAlarmActions(SimActionFactory& factory);
void RegisterAppearanceActions(SimActionFactory& factory);
void RegisterAreaEffectActions(SimActionFactory& factory);
void RegisterBodyActions(SimActionFactory& factory);
void RegisterBookkeepingActions(SimActionFactory& factory);
void RegisterBrainActions(SimActionFactory& factory);
void RegisterCameraActions(SimActionFactory& factory);
void RegisterCombatActions(SimActionFactory& factory);
void RegisterControllerActions(SimActionFactory& factory);
void RegisterCounterAction(SimActionFactory& factory);
void RegisterEffectActions(SimActionFactory& factory);
void RegisterFlowActions(SimActionFactory& factory);
void RegisterFogOfWarActions(SimActionFactory& factory);
void RegisterGameActions(SimActionFactory& factory);
void RegisterGroundWarpAction(SimActionFactory& factory);
void RegisterGroupActions(SimActionFactory& factory);
void RegisterHitActions(SimActionFactory& factory);
void RegisterInputActions(SimActionFactory& factory);
void RegisterInventoryActions(SimActionFactory& factory);
void RegisterLeapActions(SimActionFactory& factory);
void RegisterLightActions(SimActionFactory& factory);
void RegisterLootActions(SimActionFactory& factory);
void RegisterMovementActions(SimActionFactory& factory);
void RegisterMusicActions(SimActionFactory& factory);
void RegisterObjectiveActions(SimActionFactory& factory);
void RegisterOccluderActions(SimActionFactory& factory);
void RegisterOverlayActions(SimActionFactory& factory);
void RegisterProjectileActions(SimActionFactory& factory);
void RegisterScoreActions(SimActionFactory& factory);
void RegisterSelectContextAction(SimActionFactory& factory);
void RegisterSenseActions(SimActionFactory& factory);
void RegisterSetBrushAction(SimActionFactory& factory);
void RegisterSoundActions(SimActionFactory& factory);
void RegisterSpawnAlertResponderAction(SimActionFactory& factory);
void RegisterSpawnGameObjectAction(SimActionFactory& factory);
void RegisterSplatAction(SimActionFactory& factory);
void RegisterStateGraphActions(SimActionFactory& factory);
void RegisterStealthKillActions(SimActionFactory& factory);
void RegisterSwingPointActions(SimActionFactory& factory);
void RegisterSwingingActions(SimActionFactory& factory);
void RegisterTimedSequenceAction(SimActionFactory& factory);
void RegisterTriggerActions(SimActionFactory& factory);
void RegisterUIActions(SimActionFactory& factory);
void RegisterUsableActions(SimActionFactory& factory);
void RegisterValueActions(SimActionFactory& factory);
void RegisterWorldActions(SimActionFactory& factory);

SimActionFactory::SimActionFactory()
{
    RegisterAcrobaticActions(*this);
    RegisterAimActions(*this);
    RegisterAlarmActions(*this);
    RegisterAppearanceActions(*this);
    RegisterAreaEffectActions(*this);
    RegisterBodyActions(*this);
    RegisterBookkeepingActions(*this);
    RegisterBrainActions(*this);
    RegisterCameraActions(*this);
    RegisterCombatActions(*this);
    RegisterControllerActions(*this);
    RegisterCounterAction(*this);
    RegisterEffectActions(*this);
    RegisterFlowActions(*this);
    RegisterFogOfWarActions(*this);
    RegisterGroundWarpAction(*this);
    RegisterGroupActions(*this);
    RegisterHitActions(*this);
    RegisterInputActions(*this);
    RegisterInventoryActions(*this);
    RegisterLeapActions(*this);
    RegisterLightActions(*this);
    RegisterLootActions(*this);
    RegisterMovementActions(*this);
    RegisterMusicActions(*this);
    RegisterObjectiveActions(*this);
    RegisterOccluderActions(*this);
    RegisterOverlayActions(*this);
    RegisterProjectileActions(*this);
    RegisterScoreActions(*this);
    RegisterSelectContextAction(*this);
    RegisterSenseActions(*this);
    RegisterSetBrushAction(*this);
    RegisterSoundActions(*this);
    RegisterSpawnAlertResponderAction(*this);
    RegisterSpawnGameObjectAction(*this);
    RegisterSplatAction(*this);
    RegisterStateGraphActions(*this);
    RegisterStealthKillActions(*this);
    RegisterSwingPointActions(*this);
    RegisterSwingingActions(*this);
    RegisterTimedSequenceAction(*this);
    RegisterTriggerActions(*this);
    RegisterUIActions(*this);
    RegisterUsableActions(*this);
    RegisterValueActions(*this);
    RegisterWorldActions(*this);
}

cTovakActionFactory::cTovakActionFactory()
{
    RegisterGameActions(*this);
}

} // namespace Sim
