#include "sim/scripting/SimActionFactory.h"

namespace Sim
{

// Each file of actions/ defines the function of its name. They are declared here, not in a header, so that a new
// family does not rebuild all the others.
void RegisterControllerActions(SimActionFactory& factory);
void RegisterSpawnGameObjectAction(SimActionFactory& factory);
void RegisterStateGraphActions(SimActionFactory& factory);
void RegisterTimedSequenceAction(SimActionFactory& factory);
void RegisterTriggerActions(SimActionFactory& factory);
void RegisterValueActions(SimActionFactory& factory);

SimActionFactory::SimActionFactory()
{
    RegisterControllerActions(*this);
    RegisterSpawnGameObjectAction(*this);
    RegisterStateGraphActions(*this);
    RegisterTimedSequenceAction(*this);
    RegisterTriggerActions(*this);
    RegisterValueActions(*this);
}

cTovakActionFactory::cTovakActionFactory() = default;

} // namespace Sim
