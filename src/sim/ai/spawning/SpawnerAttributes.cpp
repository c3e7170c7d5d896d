#include "sim/ai/spawning/SpawnerAttributes.h"

#include "util/LuaObject.h"

namespace Sim
{
bool sSpawnerAttributes::Load(const LuaObject& lua)
{
    const cHashedString typeName = lua.GetHash("type");
    if (typeName == "guard"_hash)
        type = SpawnerType::Guard;
    else if (typeName == "bomb"_hash)
        type = SpawnerType::Bomb;
    else
        return false;

    const std::string childType = lua.GetString("defaultspawnguy");
    if (!childType.empty() && !defaultSpawnGuy.Set(ResourceKind::Attributes, childType))
        return false;

    lua.Get("locationspawner", locationSpawner);
    lua.Get("spawnwithtarget", spawnWithTarget);
    lua.Get("spawnwithinterest", spawnWithInterest);
    lua.Get("maxspawncount", maxSpawnCount);
    lua.Get("spawncooldown", spawnCooldown);
    lua.Get("initialspawndelay", initialSpawnDelay);
    lua.Get("recallchildren", recallChildren);
    lua.Get("recall", recall);
    return true;
}
} // namespace Sim
