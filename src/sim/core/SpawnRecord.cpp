#include "sim/core/SpawnRecord.h"

#include "util/LuaObject.h"
#include "util/Serializer.h"

namespace Sim
{

namespace
{

std::uint32_t ReadGroupNumber(const LuaObject& lua)
{
    std::int32_t number = 0;
    lua.As(number);
    return static_cast<std::uint32_t>(number);
}

void SerializeWaypoints(cSerializer& serializer, std::vector<AI::sWaypoint>& waypoints)
{
    waypoints.resize(serializer.SerializeCount(waypoints.size()));
    for (AI::sWaypoint& waypoint : waypoints)
    {
        serializer.Serialize("position", waypoint.position);
        serializer.Serialize("pauseTime", waypoint.pauseTime);
        serializer.Serialize("travelTime", waypoint.travelTime);
        serializer.Serialize("sendEvent", waypoint.sendEvent);
        serializer.Serialize("brushId", waypoint.edge.brushId);
        serializer.Serialize("edgeIndex", waypoint.edge.edgeIndex);
        serializer.Serialize("placeOnGround", waypoint.placeOnGround);
    }
}

} // namespace

bool LoadSpawnRecord(const LuaObject& lua, sSpawnRecord& record)
{
    if (!lua.IsTable())
        return false;

    record.state = lua.GetHash("state");
    lua.Get("aimangle", record.aimAngle);
    lua.Get("placeonground", record.placeOnGround);
    lua.Get("offset", record.offset);
    lua.Get("homeregion", record.homeRegion);
    AI::ReadWaypoints(lua, record.waypoints);
    if (const LuaObject path = lua.Table("motionpath"))
    {
        // The loop type may stand beside the path or inside it.
        ReadMotionPath(path, record.motionPath);
        path.Get("looptype", record.motionPath.loopType);
        lua.Get("looptype", record.motionPath.loopType);
    }
    for (const LuaObject& group : lua["ItemGroups"].Array())
        record.groups.push_back(ReadGroupNumber(group));
    for (const LuaObject& link : lua["GroupLinks"].Array())
        record.links[link.GetHash("key")] = ReadGroupNumber(link["value"]);
    return true;
}

void sSpawnRecord::Serialize(cSerializer& serializer)
{
    serializer.Serialize("state", state);
    serializer.Serialize("aimAngle", aimAngle);
    serializer.Serialize("placeOnGround", placeOnGround);
    serializer.Serialize("offset", offset);
    serializer.Serialize("homeRegion", homeRegion);
    SerializeWaypoints(serializer, waypoints);
    serializer.Serialize("motionPath", motionPath);
    serializer.Serialize("loopType", motionPath.loopType);
    serializer.Serialize("groups", groups);
    serializer.Serialize("links", links);
}

} // namespace Sim
