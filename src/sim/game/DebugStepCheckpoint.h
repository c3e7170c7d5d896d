#pragma once

#include "sim/core/Fwd.h"

namespace Sim
{

enum class CheckpointStep
{
    Next,
    Previous,
};

/// Makes a neighbour of the current checkpoint the one at which a restart begins.
void DebugStepCheckpoint(cSimulation& simulation, CheckpointStep step);

} // namespace Sim
