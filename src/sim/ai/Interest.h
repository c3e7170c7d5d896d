#pragma once

#include "sim/physics/EdgeRef.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>

namespace AI
{
/// Something a character has noticed and may go to look at.
struct Interest
{
    static constexpr std::int32_t kNone = -1;

    float time = -1.0f;  ///< Seconds left to live; drawn when the interest is inserted.
    cHashedString type;  ///< The kind of stimulus.
    cHashedString sense; ///< Sight, sound or touch.
    Vect2 position;
    Physics::sEdgeRef groundEdge;
    std::int32_t sourceItemId = kNone;
    bool investigated = false;
    std::int32_t id = kNone;
    std::int32_t stimulusId = kNone; ///< The sensory manager's interest source behind it.
    std::uint32_t priority = 0;
};
} // namespace AI
