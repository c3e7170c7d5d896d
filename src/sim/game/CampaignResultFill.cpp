#include "sim/core/LevelStartParams.h"
#include "sim/core/SimState.h"
#include "sim/core/SimTime.h"
#include "sim/core/Simulation.h"
#include "sim/game/CampaignResult.h"
#include "sim/perception/SensoryManager.h"
#include "sim/scripting/ObjectiveManager.h"

#include <algorithm>

namespace Sim
{

namespace
{

void CountEncounters(const std::vector<sGuardEncounter>& encounters, cCampaignGameMode::CampaignResult& result)
{
    for (const sGuardEncounter& encounter : encounters)
    {
        if (encounter.state == EncounterState::Present || encounter.state == EncounterState::Unaware)
            ++result.undetected;
        else if (encounter.state == EncounterState::Alerted)
            ++result.distracted;
        else if (encounter.state == EncounterState::Dead)
            ++result.kills;
    }
}

std::uint32_t BonusTotal(const std::array<std::uint32_t, cCampaignLevelInfo::kBonusCount>& bonus,
                         const cCampaignGameMode::CampaignResult& result)
{
    std::uint32_t total = bonus[cCampaignLevelInfo::kUndetected] * result.undetected +
                          bonus[cCampaignLevelInfo::kDistracted] * result.distracted;
    if (result.alarmRaised == 0)
        total += bonus[cCampaignLevelInfo::kNoAlarm];
    if (result.kills == 0)
        total += bonus[cCampaignLevelInfo::kNoKill];
    return total;
}

void AddSeals(const cObjectiveManager* objectives, cCampaignGameMode::CampaignResult& result)
{
    using Completion = cCampaignGameMode::CampaignResult::SealCompletion;
    if (!objectives)
        return;
    for (const sObjective* seal : objectives->GetOptionalObjectives())
    {
        const Completion completion = seal->state == ObjectiveState::Complete ? Completion::Done
                                      : seal->state == ObjectiveState::Failed ? Completion::Failed
                                                                              : Completion::Open;
        result.seals.push_back({seal->name.value, std::string(), completion});
    }
}

} // namespace

/// Fills the result of a finished level and adds its bonuses to the score.
void cCampaignGameMode::FillResult(const cCampaignLevelInfo& info)
{
    cSimulation& simulation = GetSimulation();
    sSimState& state = simulation.State();
    const cHashedString level = simulation.GetStartParams().levelId;
    result = std::make_unique<CampaignResult>();
    result->completionTimeMs =
        static_cast<std::uint32_t>(static_cast<double>(state.result.time.ticks) * double(kTickSeconds) * 1000.0);
    CountEncounters(state.record.encounters, *result);
    if (const cSensoryManager* senses = simulation.GetSensoryManager())
        result->alarms = senses->GetRaiseCount();
    result->alarmRaised = result->alarms > 0 ? 1 : 0;
    result->bonusTotal = BonusTotal(info.GetScoreBonus(level), *result);
    state.record.score += static_cast<std::int32_t>(result->bonusTotal);
    std::int32_t best = 0;
    const std::int32_t stored = info.GetBestScore(level, best) ? info.GetGrade(level, best) : 0;
    result->honour = std::max(info.GetGrade(level, state.record.score) - stored, 0);
    AddSeals(simulation.GetObjectiveManager(), *result);
}

} // namespace Sim
