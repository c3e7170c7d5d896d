#include "sim/scripting/SimActionFactory.h"

namespace Sim
{

// Each file of actions/ defines the function of its name. They are declared here, not in a header, so that a new
// family does not rebuild all the others.
void RegisterAimActions(SimActionFactory& factory);
void RegisterAppearanceActions(SimActionFactory& factory);
void RegisterAreaEffectActions(SimActionFactory& factory);
void RegisterBodyActions(SimActionFactory& factory);
void RegisterBookkeepingActions(SimActionFactory& factory);
void RegisterBrainActions(SimActionFactory& factory);
void RegisterCombatActions(SimActionFactory& factory);
void RegisterControllerActions(SimActionFactory& factory);
void RegisterCounterAction(SimActionFactory& factory);
void RegisterFlowActions(SimActionFactory& factory);
void RegisterGameActions(SimActionFactory& factory);
void RegisterGroundWarpAction(SimActionFactory& factory);
void RegisterGroupActions(SimActionFactory& factory);
void RegisterLeapActions(SimActionFactory& factory);
void RegisterLootActions(SimActionFactory& factory);
void RegisterMovementActions(SimActionFactory& factory);
void RegisterObjectiveActions(SimActionFactory& factory);
void RegisterOverlayActions(SimActionFactory& factory);
void RegisterScoreActions(SimActionFactory& factory);
void RegisterSelectContextAction(SimActionFactory& factory);
void RegisterSetBrushAction(SimActionFactory& factory);
void RegisterSpawnAlertResponderAction(SimActionFactory& factory);
void RegisterSpawnGameObjectAction(SimActionFactory& factory);
void RegisterStateGraphActions(SimActionFactory& factory);
void RegisterSwingingActions(SimActionFactory& factory);
void RegisterTimedSequenceAction(SimActionFactory& factory);
void RegisterTriggerActions(SimActionFactory& factory);
void RegisterValueActions(SimActionFactory& factory);

SimActionFactory::SimActionFactory()
{
    RegisterAimActions(*this);
    RegisterAppearanceActions(*this);
    RegisterAreaEffectActions(*this);
    RegisterBodyActions(*this);
    RegisterBookkeepingActions(*this);
    RegisterBrainActions(*this);
    RegisterCombatActions(*this);
    RegisterControllerActions(*this);
    RegisterCounterAction(*this);
    RegisterFlowActions(*this);
    RegisterGroundWarpAction(*this);
    RegisterGroupActions(*this);
    RegisterLeapActions(*this);
    RegisterLootActions(*this);
    RegisterMovementActions(*this);
    RegisterObjectiveActions(*this);
    RegisterOverlayActions(*this);
    RegisterScoreActions(*this);
    RegisterSelectContextAction(*this);
    RegisterSetBrushAction(*this);
    RegisterSpawnAlertResponderAction(*this);
    RegisterSpawnGameObjectAction(*this);
    RegisterStateGraphActions(*this);
    RegisterSwingingActions(*this);
    RegisterTimedSequenceAction(*this);
    RegisterTriggerActions(*this);
    RegisterValueActions(*this);
}

cTovakActionFactory::cTovakActionFactory()
{
    RegisterGameActions(*this);
}

} // namespace Sim
