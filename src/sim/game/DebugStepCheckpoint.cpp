#include "sim/game/DebugStepCheckpoint.h"

#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/Checkpoint.h"

namespace Sim
{
namespace
{

std::string NameAfter(const CheckpointContainer& checkpoints, const std::string& name)
{
    if (const Checkpoint* current = checkpoints.FindCheckpoint(name); current && !current->next.empty())
        return current->next;
    return checkpoints.GetInitial() ? checkpoints.GetInitial()->name : name;
}

std::string NameBefore(const CheckpointContainer& checkpoints, const std::string& name)
{
    const Checkpoint* previous = checkpoints.FindCheckpointBefore(name);
    return previous ? previous->name : name;
}

} // namespace

void DebugStepCheckpoint(cSimulation& simulation, CheckpointStep step)
{
    const CheckpointContainer& checkpoints = *simulation.GetLevelData().checkpoints;
    sSimState& state = simulation.State();
    state.checkpoint = (step == CheckpointStep::Next ? NameAfter : NameBefore)(checkpoints, state.checkpoint);
    state.spawnPoint.reset();
}

} // namespace Sim
