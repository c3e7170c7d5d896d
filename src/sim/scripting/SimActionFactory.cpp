#include "sim/scripting/SimActionFactory.h"

namespace Sim
{

// Each file of actions/ defines the function of its name. They are declared here, not in a header, so that a new
// family does not rebuild all the others.
void RegisterBrainActions(SimActionFactory& factory);
void RegisterControllerActions(SimActionFactory& factory);
void RegisterCounterAction(SimActionFactory& factory);
void RegisterMovementActions(SimActionFactory& factory);
void RegisterSpawnAlertResponderAction(SimActionFactory& factory);
void RegisterSpawnGameObjectAction(SimActionFactory& factory);
void RegisterStateGraphActions(SimActionFactory& factory);
void RegisterSwingingActions(SimActionFactory& factory);
void RegisterTimedSequenceAction(SimActionFactory& factory);
void RegisterTriggerActions(SimActionFactory& factory);
void RegisterValueActions(SimActionFactory& factory);

SimActionFactory::SimActionFactory()
{
    RegisterBrainActions(*this);
    RegisterControllerActions(*this);
    RegisterCounterAction(*this);
    RegisterMovementActions(*this);
    RegisterSpawnAlertResponderAction(*this);
    RegisterSpawnGameObjectAction(*this);
    RegisterStateGraphActions(*this);
    RegisterSwingingActions(*this);
    RegisterTimedSequenceAction(*this);
    RegisterTriggerActions(*this);
    RegisterValueActions(*this);
}

cTovakActionFactory::cTovakActionFactory() = default;

} // namespace Sim
