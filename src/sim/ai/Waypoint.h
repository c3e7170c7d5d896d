#pragma once

#include "sim/physics/EdgeRef.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <vector>

class LuaObject;

namespace AI
{
/// A stop on a patrol route, or a place to search or flee to.
struct sWaypoint
{
    Vect2 position;
    float pauseTime = 0.0f;
    float travelTime = 0.0f;
    cHashedString sendEvent{}; ///< Raised on arrival.
    Physics::sEdgeRef edge{};
    bool placeOnGround = true;
};

/// Appends the waypoints of the owner's array of waypoint tables, "waypoints". One of a level's that is no list is
/// named as a designer's mistake.
void ReadWaypoints(const LuaObject& owner, std::vector<sWaypoint>& waypoints);
} // namespace AI
