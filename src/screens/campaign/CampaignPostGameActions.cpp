#include "platform/services/UserStats.h"
#include "profile/ProfileManager.h"
#include "profile/content/GameContentManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/Screen.h"
#include "util/StartupOptions.h"

#include <algorithm>

namespace
{

constexpr cHashedString kNotOnlineBody{0xBB356A9F}; // The player is not signed in to the platform.

bool HasPlatformUser()
{
    return StartupOptions().platformServices && Services::cUserStats::Exists() &&
           Services::cUserStats::Instance().GetUserId() != 0;
}

/// A level started from here begins fresh: no checkpoint, start position or quick save of the finished run.
sLevelStartParams FreshStart(const sLevelStartParams& finished)
{
    sLevelStartParams start = finished;
    start.checkpoint.clear();
    start.spawnOverride.reset();
    start.snapshot.reset();
    return start;
}

} // namespace

void CampaignPostGameScreen::OnNextPressed()
{
    if (stage == 9)
        return;
    if (stage == 10)
    {
        nextBtn.PlaySound("buttonclick"_hash);
        return StartNextLevel();
    }
    nextBtn.PlaySound("postgame_skip"_hash);
    if (stage >= 2 && stage <= 6)
        return EnterStage(7, 6);
    EnterStage(stage + 1, stage);
}

/// The level after this one in the campaign; the title after its last.
void CampaignPostGameScreen::StartNextLevel()
{
    const CampaignManager* campaigns = CampaignManager::Exists() ? &CampaignManager::Instance() : nullptr;
    const CampaignManager::sCampaign* campaign = campaigns ? campaigns->FindCampaign(params.campaign) : nullptr;
    const CampaignManager::sLevel* next = nullptr;
    if (campaign)
    {
        const auto& levels = campaign->levels;
        const auto at = std::ranges::find(levels, params.levelId, &CampaignManager::sLevelRewards::level);
        if (at != levels.end() && at + 1 != levels.end())
            next = campaigns->FindLevel((at + 1)->level);
    }
    if (!next)
        return host.ShowTitleScreen(true);
    sLevelStartParams start = FreshStart(params);
    start.levelId = next->id;
    start.levelName = next->filename;
    cAppFlow::Instance().RequestLevelStart(start);
}

void CampaignPostGameScreen::OnLevelSelectPressed(const Input::sInputEvent& event)
{
    levelSelect->Prepare(event.user,
                         params.campaign ? params.campaign : cHashedString(LevelSelectScreen::kDefaultCampaign));
    if (HasFocusedInstance())
        Defocus();
    levelSelect->SetStartCallback([this](const char* name, const CampaignManager::sLevel* level,
                                         const cHashedString* campaign, std::int32_t user,
                                         bool resume) { OnLevelChosen(name, level, campaign, user, resume); });
    levelSelect->SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(levelSelect->GetScreenId());
}

void CampaignPostGameScreen::OnLevelChosen(const char* levelName, const CampaignManager::sLevel* level,
                                           const cHashedString* campaign, std::int32_t /*user*/, bool /*resume*/)
{
    if (!levelName || !*levelName)
        return;
    sLevelStartParams start = FreshStart(params);
    start.levelName = levelName;
    if (campaign)
        start.campaign = *campaign;
    start.levelId = level ? level->id : cHashedString();
    start.contentTags.Clear();
    DLC::GetInstalledContentTags(start.contentTags);
    cAppFlow::Instance().RequestLevelStart(start);
}

void CampaignPostGameScreen::OnLeaderboardsPressed(const Input::sInputEvent& event)
{
    LeaderboardsScreen* leaderboards = host.GetLeaderboardsScreen();
    if (HasPlatformUser() && leaderboards)
    {
        leaderboards->Prepare(event.user, std::uint32_t(params.playMode), params.levelId);
        leaderboards->SetController(std::int32_t(event.slot));
        GetManager().ActivateForm(leaderboards->GetScreenId());
        return;
    }
    const UserProfile* profile = ProfileManager::Exists() ? ProfileManager::Instance().GetProfile() : nullptr;
    host.ShowOkDialog(profile ? profile->GetDisplayName() : LocString(), LocString::LocStringByHash(kNotOnlineBody),
                      std::int32_t(event.slot));
}
