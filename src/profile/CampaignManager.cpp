#include "profile/CampaignManager.h"

#include "util/LuaObject.h"

#include <algorithm>

CampaignManager::CampaignManager()
{
    if (LuaObject levelsFile; levelsFile.LoadFile("levels.lua"))
        ReadWorldsAndLevels(levelsFile, {});
    if (LuaObject campaignsFile; campaignsFile.LoadFile("campaigns.lua"))
        ReadCampaigns(campaignsFile, {});
}

CampaignManager::~CampaignManager() = default;

void CampaignManager::RemoveContentWithTags(const cTagSet& tags)
{
    const auto tagged = [&](const auto& record) { return record.tags.ContainsAny(tags); };
    std::erase_if(campaigns, tagged);
    std::erase_if(levels, tagged);
    std::erase_if(worlds, tagged);
}

const CampaignManager::sCampaign* CampaignManager::FindCampaign(cHashedString name) const
{
    const auto found = std::ranges::find(campaigns, name, &sCampaign::name);
    return found != campaigns.end() ? &*found : nullptr;
}

const CampaignManager::sLevel* CampaignManager::FindLevel(cHashedString id) const
{
    const auto found = std::ranges::find(levels, id, &sLevel::id);
    return found != levels.end() ? &*found : nullptr;
}

const CampaignManager::sLevel* CampaignManager::FindLevelByFilename(std::string_view filename) const
{
    const auto found = std::ranges::find(levels, filename, &sLevel::filename);
    return found != levels.end() ? &*found : nullptr;
}

const CampaignManager::sWorld* CampaignManager::FindWorldWithTag(cHashedString tag, std::int32_t n) const
{
    for (const sWorld& world : worlds)
        if (world.tags.Contains(tag) && n-- == 0)
            return &world;
    return nullptr;
}

std::int32_t CampaignManager::CountWorldsWithTag(cHashedString tag) const
{
    return static_cast<std::int32_t>(
        std::ranges::count_if(worlds, [&](const sWorld& w) { return w.tags.Contains(tag); }));
}

void CampaignManager::CollectLevels(std::vector<const sLevel*>& out, const cTagSet& required,
                                    const cTagSet& excluded) const
{
    out.clear();
    for (const sLevel& level : levels)
        if (required.ContainsAll(level.tags) && !level.tags.ContainsAny(excluded))
            out.push_back(&level);
}

bool CampaignManager::GetUnlocksBefore(const sCampaign& campaign, cHashedString levelId,
                                       std::set<std::uint32_t>& unlocks, std::set<std::uint32_t>& purchases) const
{
    for (const sLevelRewards& entry : campaign.levels)
    {
        if (entry.level == levelId)
            return true;
        unlocks.insert(entry.unlocks.begin(), entry.unlocks.end());
        purchases.insert(entry.purchases.begin(), entry.purchases.end());
    }
    return false;
}

std::int32_t CampaignManager::sLevel::GetGrade(std::int32_t score, std::int32_t* nextTarget) const
{
    bool anyThreshold = false;
    for (std::size_t grade = 0; grade < grades.size(); ++grade)
    {
        anyThreshold |= grades[grade] > 0;
        if (grades[grade] > score)
        {
            if (nextTarget)
                *nextTarget = grades[grade];
            return static_cast<std::int32_t>(grade);
        }
    }
    return anyThreshold ? 3 : 0;
}
