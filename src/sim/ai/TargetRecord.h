#pragma once

#include "sim/physics/EdgeRef.h"
#include "util/Vect2.h"

#include <cstdint>

namespace AI
{
/// What a brain remembers of the one item it is after. Times are in seconds.
struct sTargetRecord
{
    static constexpr std::int32_t kNoTarget = -1;

    std::int32_t targetId = kNoTarget;
    float loseTime = 0.0f;   ///< Unseen for longer, the target is lost; never, when negative.
    float forgetTime = 0.0f; ///< Unseen for longer, a lost target is forgotten.
    float unseenTime = 0.0f;
    float trackTime = 0.0f; ///< How long the brain still knows where a target went that it no longer sees.
    float trackedTime = 0.0f;
    Vect2 lastKnownPosition;
    Physics::sEdgeRef lastGroundEdge;
    bool lost = false;
};
} // namespace AI
