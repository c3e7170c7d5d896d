#include "screens/frontend/LevelSummary.h"

#include "profile/CampaignManager.h"
#include "profile/ProfileSaveData.h"
#include "profile/UnlocksManager.h"
#include "session/LevelEndRecord.h"
#include "sim/scripting/ObjectiveManager.h"

#include <algorithm>

namespace
{

using sLevel = CampaignManager::sLevel;

constexpr std::int32_t kNoStoredScore = -1;

/// The score that the stars go by: the result's when there is one, else the best stored.
bool TakeBestScore(LevelSummary& summary, const ProfileSaveData& saveData, std::int32_t mode, cHashedString levelId,
                   const sLevelEndRecord* result)
{
    std::int32_t stored = kNoStoredScore;
    summary.completed = saveData.GetLevelScore(levelId.value, &stored, mode);
    if (result)
        summary.bestScore = result->score;
    else if (stored >= 0)
        summary.bestScore = stored;
    return summary.completed || result;
}

void AddStars(LevelSummary& summary, const sLevel& level, bool counts)
{
    // A level without thresholds has no grade: no star is achieved and none adds honour.
    const std::int32_t grade = summary.hasGrades ? level.GetGrade(summary.bestScore) : 0;
    summary.honour += grade;
    for (std::size_t j = 0; j < level.grades.size(); ++j)
        summary.stars.push_back({level.grades[j], counts && grade >= std::int32_t(j) + 1});
}

bool HasFailed(const Sim::cObjectiveManager* sealResults, cHashedString seal)
{
    if (!sealResults)
        return false;
    const Sim::sObjective* objective = sealResults->FindObjective(seal);
    return objective && objective->state == Sim::ObjectiveState::Failed;
}

void AddSeals(LevelSummary& summary, const sLevel& level, const ProfileSaveData& saveData,
              const Sim::cObjectiveManager* sealResults)
{
    const std::size_t shown = std::min(level.seals.size(), LevelSummary::kMostShown);
    for (std::size_t i = 0; i < shown; ++i)
    {
        const CampaignManager::sSeal& seal = level.seals[i];
        const bool earned = saveData.everythingUnlocked || saveData.HasSeal(level.id.value, seal.name.value);
        summary.seals.push_back({seal.icon, seal.description, earned, HasFailed(sealResults, seal.name)});
        summary.honour += earned ? 1 : 0;
    }
}

void AddScrolls(LevelSummary& summary, const sLevel& level, const ProfileSaveData& saveData)
{
    if (!UnlocksManager::Exists())
        return;
    std::vector<UnlocksManager::sUnlock> scrolls;
    UnlocksManager::Instance().CollectUnlocks(scrolls, "scrolls"_hash, level.id, {});
    const std::size_t shown = std::min(scrolls.size(), LevelSummary::kMostShown);
    for (std::size_t i = 0; i < shown; ++i)
    {
        const bool found = saveData.IsUnlocked(scrolls[i].id.value);
        summary.scrolls.push_back({scrolls[i].image, found});
        summary.honour += found ? 1 : 0;
    }
}

} // namespace

void LevelSummary::Reset(LevelSummary& summary)
{
    summary = LevelSummary{};
}

void LevelSummary::Build(const Sim::cObjectiveManager* sealResults, LevelSummary& summary,
                         const ProfileSaveData& saveData, std::int32_t mode, cHashedString levelId,
                         const sLevelEndRecord* result)
{
    Reset(summary);
    const sLevel* level = CampaignManager::Exists() ? CampaignManager::Instance().FindLevel(levelId) : nullptr;
    if (!level)
        return;
    summary.hasGrades = std::ranges::any_of(level->grades, [](std::int32_t threshold) { return threshold > 0; });
    const bool counts = TakeBestScore(summary, saveData, mode, levelId, result);
    AddStars(summary, *level, counts);
    AddSeals(summary, *level, saveData, sealResults);
    AddScrolls(summary, *level, saveData);
}
