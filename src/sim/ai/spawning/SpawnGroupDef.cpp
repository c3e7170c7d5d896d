#include "sim/ai/spawning/SpawnGroupDef.h"

#include "sim/scripting/StateNames.h"
#include "util/LuaObject.h"

#include <atomic>

namespace Sim
{
namespace
{
/// Counts on from level to level. Ids only order the groups and name them in the log.
std::atomic<std::uint32_t> nextGroupId{0};
} // namespace

void sSpawnGroupDef::Load(const LuaObject& lua)
{
    id = nextGroupId++;
    lua.Get("Name", name);
    attributes.Load(ResourceKind::Attributes, lua, "AttributeName");
    lua.Get("InitialState", initialState);
    NoteStateOfType(lua, "InitialState", attributes.GetId());
    lua.Get("Tags", tags);
    lua.Get("SpawnCount", spawnCount);
    lua.Get("MaxTotal", maxTotal);
    lua.Get("MaxLive", maxLive);
    lua.Get("MinSpawnDistance", minSpawnDistance);
    lua.Get("AlarmCooldown", alarmCooldown);
    lua.Get("SpawnCooldown", spawnCooldown);
    lua.Get("SpawnWithTarget", spawnWithTarget);
    lua.Get("SpawnWithInterest", spawnWithInterest);
    lua.Get("InterestSense", interestSense);
    lua.Get("InterestSource", interestSource);
    lua.Get("InterestPriority", interestPriority);
    for (const LuaObject& entry : lua["SpawnPositions"].Array())
        spawnPositions.push_back(entry.GetOr("position", Vect2{}));
    AI::ReadWaypoints(lua, waypoints);
}
} // namespace Sim
