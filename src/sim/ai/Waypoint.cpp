#include "sim/ai/Waypoint.h"

#include "sim/scripting/LoadComplaints.h"
#include "util/LuaObject.h"

namespace AI
{
void ReadWaypoints(const LuaObject& owner, std::vector<sWaypoint>& waypoints)
{
    constexpr const char* kKey = "waypoints";
    const LuaObject lua = owner[kKey];
    if (lua && !lua.IsTable())
        Sim::cLoadComplaints::NoteMisread(owner, kKey, "a list of waypoints { { position = { x, y }, ... }, ... }");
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
