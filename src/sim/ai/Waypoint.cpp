#include "sim/ai/Waypoint.h"

#include "util/LuaObject.h"

namespace AI
{
void ReadWaypoints(const LuaObject& lua, std::vector<sWaypoint>& waypoints)
{
    for (const LuaObject& entry : lua.Array())
    {
        if (!entry.IsTable())
            continue;
        sWaypoint& waypoint = waypoints.emplace_back();
        entry.Get("position", waypoint.position);
        entry.Get("pausetime", waypoint.pauseTime);
        entry.Get("traveltime", waypoint.travelTime);
        entry.Get("sendevent", waypoint.sendEvent);
        entry.Get("placeonground", waypoint.placeOnGround);
    }
}
} // namespace AI
