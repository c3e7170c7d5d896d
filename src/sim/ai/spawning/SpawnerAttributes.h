#pragma once

#include "sim/ai/RandomTime.h"
#include "sim/core/ResourceHandle.h"

#include <cstdint>

namespace Sim
{
enum class SpawnerType : std::int32_t
{
    None = 0,
    Guard = 1,
    Bomb = 2
};

/// The "spawner" table of an item type.
struct sSpawnerAttributes
{
    /// False for an unknown "type", and when the type of the children cannot be loaded.
    bool Load(const LuaObject& lua);

    SpawnerType type = SpawnerType::None;
    bool locationSpawner = true;
    cResourceHandle defaultSpawnGuy;
    bool spawnWithTarget = false;
    bool spawnWithInterest = false;
    std::int32_t maxSpawnCount = 0; ///< Stocked and released together.
    sRandomTime spawnCooldown;
    sRandomTime initialSpawnDelay;
    bool recallChildren = false;
    sRandomTime recall;
};
} // namespace Sim
