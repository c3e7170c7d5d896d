#pragma once

#include "sim/core/LevelStartParams.h"
#include "util/HashedString.h"
#include "util/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class LuaObject;

namespace Sim
{

struct sGameModeParams
{
    /// Entry n is the running total at which multiplier n gives way to the next; entry 0 is unused.
    std::vector<std::int32_t> multiplierThresholds;
    /// The tracked stat that reaching a multiplier earns, by multiplier.
    std::map<std::int32_t, cHashedString> multiplierStats;
};

/// Reads "gamemodes.lua", which has a table for each of the GameModeNames. Without the file there are no multipliers,
/// and no multiplier earns a stat.
class cGameModeParamsManager : public cSingleton<cGameModeParamsManager>
{
public:
    cGameModeParamsManager();

    /// Replaces every way to play's data with the tables of `lua`; one missing has none.
    void Read(const LuaObject& lua);

    const sGameModeParams& Get(GameKind kind) const { return modes.at(static_cast<std::size_t>(kind)); }

private:
    std::array<sGameModeParams, GameModeNames.size()> modes;
};

} // namespace Sim
