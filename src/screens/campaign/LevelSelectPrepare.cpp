#include "profile/ProfileManager.h"
#include "profile/content/GameContentManager.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "util/Log.h"

#include <algorithm>

namespace
{

const CampaignManager::sCampaign* FindCampaign(cHashedString name, std::int32_t& index)
{
    const auto& campaigns = CampaignManager::Instance().GetCampaigns();
    const auto found = std::ranges::find(campaigns, name, &CampaignManager::sCampaign::name);
    index = found != campaigns.end() ? std::int32_t(found - campaigns.begin()) : -1;
    return found != campaigns.end() ? &*found : nullptr;
}

std::int32_t CountWorlds(cHashedString campaign)
{
    const CampaignManager& manager = CampaignManager::Instance();
    return campaign ? manager.CountWorldsWithTag(campaign) : std::int32_t(manager.GetWorlds().size());
}

const CampaignManager::sWorld* FindWorld(cHashedString campaign, std::int32_t n)
{
    const CampaignManager& manager = CampaignManager::Instance();
    return campaign ? manager.FindWorldWithTag(campaign, n) : &manager.GetWorlds()[std::size_t(n)];
}

} // namespace

void LevelSelectScreen::Prepare(std::int32_t forUser, cHashedString campaign)
{
    if (!CampaignManager::Exists() || !PrepareEntries(forUser, campaign))
        return Empty();
    selector.Clear();
    BuildWorlds();
    BuildLevelItems();
    if (firstEntry != -1)
        selector.SelectEntry(firstEntry);
    RefreshWorldLabels();
    RefreshLevelInfo();
    RefreshCampaignHints();
}

/// False, with one log line, when neither the campaign nor "default" is listed: rather than asking again for
/// "default" without end, the screen stays empty.
bool LevelSelectScreen::PrepareEntries(std::int32_t forUser, cHashedString campaign)
{
    saveData = {};
    ReadPlayerSaveData(saveData);
    installedTags = {};
    DLC::GetInstalledContentTags(installedTags);
    std::int32_t index = -1;
    const CampaignManager::sCampaign* found = FindCampaign(campaign, index);
    if (!found)
        found = FindCampaign(cHashedString(kDefaultCampaign), index);
    if (!found)
    {
        LogInfo(LogChannel::Game, "LevelSelectScreen: no campaign 0x%08X and no \"%s\" to show", campaign.value,
                kDefaultCampaign);
        return false;
    }
    entries.clear();
    user = forUser;
    campaignKey = found->name;
    campaignIndex = index;
    maxWorld = 0;
    firstEntry = -1;
    std::int32_t lastUnlocked = -1;
    for (const CampaignManager::sLevelRewards& listed : found->levels)
        if (const CampaignManager::sLevel* level = CampaignManager::Instance().FindLevel(listed.level))
        {
            entries.push_back(MakeEntry(*level));
            const sLevelEntry& entry = entries.back();
            const auto at = std::int32_t(entries.size() - 1);
            if (entry.hasSave)
                firstEntry = at;
            if (!entry.locked)
                maxWorld = std::max(maxWorld, entry.world), lastUnlocked = at;
        }
    if (firstEntry == -1)
        firstEntry = lastUnlocked;
    return true;
}

LevelSelectScreen::sLevelEntry LevelSelectScreen::MakeEntry(const CampaignManager::sLevel& level) const
{
    sLevelEntry entry;
    entry.level = &level;
    entry.filename = level.filename;
    entry.world = std::uint32_t(level.world);
    entry.locked = level.requireUnlock && !saveData.GetLevelScore(level.requireUnlock.value, nullptr, Mode());
    const bool campaignMatches = saveData.quickSaveCampaign == 0 || saveData.quickSaveCampaign == campaignKey.value;
    entry.hasSave = !saveData.quickSaveSnapshot.empty() && saveData.quickSaveLevel == level.id.value &&
                    campaignMatches && saveData.quickSaveMode == Mode() &&
                    saveData.quickSaveTags.ContainsAll(installedTags) &&
                    installedTags.ContainsAll(saveData.quickSaveTags);
    return entry;
}

/// The worlds up to the highest one that holds an unlocked level.
void LevelSelectScreen::BuildWorlds()
{
    const std::int32_t count = CountWorlds(campaignKey);
    for (std::int32_t b = 0; std::uint32_t(b) <= maxWorld && b < count; ++b)
        if (const CampaignManager::sWorld* world = FindWorld(campaignKey, b))
            selector.AddWorld(world->name, world->background, world->foreground);
}

void LevelSelectScreen::BuildLevelItems()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const sLevelEntry& entry = entries[i];
        if (entry.world > maxWorld)
            continue;
        LevelSelector::sItem item;
        item.entry = std::int32_t(i);
        item.world = std::int32_t(entry.world);
        item.locked = entry.locked;
        item.on = entry.level->selectionOn.empty() ? kFallbackOn : entry.level->selectionOn;
        item.off = entry.level->selectionOff.empty() ? kFallbackOff : entry.level->selectionOff;
        selector.AddItem(std::move(item));
    }
}

/// Nothing to choose: every move of the strip fails.
void LevelSelectScreen::Empty()
{
    entries.clear();
    campaignIndex = -1;
    firstEntry = -1;
    maxWorld = 0;
    selector.Clear();
    RefreshWorldLabels();
    RefreshLevelInfo();
    RefreshCampaignHints();
}
