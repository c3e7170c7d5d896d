#include "sim/game/GameModeParams.h"

#include "util/FileSystem.h"
#include "util/LuaObject.h"

namespace Sim
{

namespace
{

/// { [multiplier] = "stat name", ... }
std::map<std::int32_t, cHashedString> ReadMultiplierStats(const LuaObject& table)
{
    std::map<std::int32_t, cHashedString> stats;
    for (const sLuaEntry& entry : table.Entries())
    {
        std::int32_t multiplier = 0;
        if (entry.key.As(multiplier) && entry.value.AsHash())
            stats[multiplier] = entry.value.AsHash();
    }
    return stats;
}

} // namespace

cGameModeParamsManager::cGameModeParamsManager()
{
    constexpr const char* kFile = "gamemodes.lua";
    LuaObject lua;
    if (Util::FileExists(kFile) && lua.LoadFile(kFile))
        Read(lua);
}

void cGameModeParamsManager::Read(const LuaObject& lua)
{
    for (std::size_t kind = 0; kind < modes.size(); ++kind)
    {
        modes[kind] = {};
        const LuaObject mode = lua[GameModeNames[kind]];
        mode.Get("multiplierthresholds", modes[kind].multiplierThresholds);
        modes[kind].multiplierStats = ReadMultiplierStats(mode.Table("multiplierstats"));
    }
}

} // namespace Sim
