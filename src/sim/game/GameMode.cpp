#include "sim/game/GameMode.h"

#include "sim/core/Simulation.h"
#include "sim/game/GameModeParams.h"

namespace Sim
{

bool cGameMode::GetMultiplierStat(std::int32_t multiplier, cHashedString& stat) const
{
    if (!cGameModeParamsManager::Exists())
        return false;
    const auto& stats = cGameModeParamsManager::Instance().Get(GetSimulation().GetStartParams().kind).multiplierStats;
    const auto found = stats.find(multiplier);
    if (found == stats.end())
        return false;
    stat = found->second;
    return true;
}

} // namespace Sim
