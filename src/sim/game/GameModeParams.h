#pragma once

#include "sim/core/LevelStartParams.h"
#include "util/Singleton.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Sim
{

struct sGameModeParams
{
    /// Entry n is the running total at which multiplier n gives way to the next; entry 0 is unused.
    std::vector<std::int32_t> multiplierThresholds;
};

/// Reads "gamemodes.lua", which has a table for each of the GameModeNames. Without the file there are no multipliers.
class cGameModeParamsManager : public cSingleton<cGameModeParamsManager>
{
public:
    cGameModeParamsManager();

    const sGameModeParams& Get(GameKind kind) const { return modes.at(static_cast<std::size_t>(kind)); }

private:
    std::array<sGameModeParams, GameModeNames.size()> modes;
};

} // namespace Sim
