#include "app/CampaignLevelInfo.h"

#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"

#include <algorithm>

namespace
{

const CampaignManager::sLevel* FindLevel(cHashedString level)
{
    return CampaignManager::Exists() ? CampaignManager::Instance().FindLevel(level) : nullptr;
}

} // namespace

std::array<std::uint32_t, Sim::cCampaignLevelInfo::kBonusCount> cAppCampaignLevelInfo::GetScoreBonus(
    cHashedString level) const
{
    const CampaignManager::sLevel* found = FindLevel(level);
    return found ? found->scoreBonus : std::array<std::uint32_t, kBonusCount>{};
}

std::int32_t cAppCampaignLevelInfo::GetGrade(cHashedString level, std::int32_t score) const
{
    const CampaignManager::sLevel* found = FindLevel(level);
    return found ? found->GetGrade(score) : 0;
}

bool cAppCampaignLevelInfo::GetBestScore(cHashedString level, std::int32_t& score) const
{
    ProfileSaveData saveData;
    if (!ProfileManager::Exists() || !ProfileManager::Instance().GetSaveData(saveData))
        return false;
    std::int32_t normal = 0, plus = 0;
    const bool haveNormal = saveData.GetLevelScore(level.value, &normal, 0);
    const bool havePlus = saveData.GetLevelScore(level.value, &plus, 1);
    if (!haveNormal && !havePlus)
        return false;
    score = std::max(haveNormal ? normal : 0, havePlus ? plus : 0);
    return true;
}
