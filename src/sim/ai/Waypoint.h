#pragma once

#include "sim/physics/EdgeRef.h"
#include "sim/scripting/KeyDeclarations.h"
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

/// The keys of one waypoint table.
inline constexpr Sim::sKeyDecl kWaypointKeys[] = {{"position", Sim::KeyKind::Point},
                                                  {"pausetime", Sim::KeyKind::Number},
                                                  {"traveltime", Sim::KeyKind::Number},
                                                  {"sendevent", Sim::KeyKind::Name},
                                                  {"placeonground", Sim::KeyKind::Flag}};

/// Appends the waypoints of the owner's array of waypoint tables, "waypoints". One of a level's that is no list is
/// named as a designer's mistake.
void ReadWaypoints(const LuaObject& owner, std::vector<sWaypoint>& waypoints);
} // namespace AI
