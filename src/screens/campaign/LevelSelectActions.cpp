#include "platform/services/UserStats.h"
#include "profile/ProfileManager.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"
#include "util/StartupOptions.h"

namespace
{

constexpr cHashedString kNotOnlineBody{0xBB356A9Fu}; // The player is not signed in to the platform.

bool HasPlatformUser()
{
    return StartupOptions().platformServices && Services::cUserStats::Exists() &&
           Services::cUserStats::Instance().GetUserId() != 0;
}

} // namespace

const LevelSelectScreen::sLevelEntry* LevelSelectScreen::SelectedEntry() const
{
    const std::int32_t index = selector.GetSelectedEntry();
    return index >= 0 && std::size_t(index) < entries.size() ? &entries[std::size_t(index)] : nullptr;
}

void LevelSelectScreen::OnSelectPressed(const Input::sInputEvent& event)
{
    const sLevelEntry* entry = SelectedEntry();
    if (!entry)
        return;
    const cHashedString suggested = entry->level->suggestUnlock;
    if (!entry->hasSave && suggested && !saveData.GetLevelScore(suggested.value, nullptr, Mode()))
        return OpenDialog(*cautionDialog, event);
    StartSelectedLevel(true);
}

void LevelSelectScreen::OnRestartPressed(const Input::sInputEvent& event)
{
    OpenDialog(*restartDialog, event);
}

void LevelSelectScreen::OpenDialog(ModalDialog& dialog, const Input::sInputEvent& event) const
{
    dialog.SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(dialog.GetScreenId());
}

void LevelSelectScreen::OnConfirm(std::int32_t answer)
{
    if (answer == 1)
        StartSelectedLevel(false);
}

void LevelSelectScreen::StartSelectedLevel(bool resume)
{
    const sLevelEntry* entry = SelectedEntry();
    if (!entry || entry->locked || !onStart)
        return;
    const cHashedString campaign = campaignKey;
    onStart(entry->filename.c_str(), entry->level, &campaign, user, resume);
    GetManager().DeactivateForm(GetScreenId());
}

void LevelSelectScreen::OnItemActivated(std::int32_t oldItem, std::int32_t newItem)
{
    if (oldItem == newItem)
        StartSelectedLevel(true);
    else
        RefreshLevelInfo();
}

void LevelSelectScreen::OnWorldChanged()
{
    RefreshWorldLabels();
    RefreshLevelInfo();
    birdsTween.time = 0.0f;
    birdsTween.Apply(birds, 0.0f);
}

void LevelSelectScreen::OnPrevWorldPressed()
{
    ChangeWorldAndRefresh(LevelSelector::Direction::Previous);
}

void LevelSelectScreen::OnNextWorldPressed()
{
    ChangeWorldAndRefresh(LevelSelector::Direction::Next);
}

void LevelSelectScreen::ChangeWorldAndRefresh(LevelSelector::Direction direction)
{
    selector.ChangeWorld(direction);
    RefreshWorldLabels();
    RefreshLevelInfo();
}

void LevelSelectScreen::OnLeaderboardPressed(const Input::sInputEvent& event)
{
    LeaderboardsScreen* leaderboards = host.GetLeaderboardsScreen();
    if (HasPlatformUser() && leaderboards)
    {
        const sLevelEntry* entry = SelectedEntry();
        leaderboards->Prepare(event.user, std::uint32_t(Mode()), entry ? entry->level->id : cHashedString());
        leaderboards->SetController(std::int32_t(event.slot));
        GetManager().ActivateForm(leaderboards->GetScreenId());
        return;
    }
    const UserProfile* profile = ProfileManager::Exists() ? ProfileManager::Instance().GetProfile() : nullptr;
    host.ShowOkDialog(profile ? profile->GetDisplayName() : LocString(), LocString::LocStringByHash(kNotOnlineBody),
                      std::int32_t(event.slot));
}

void LevelSelectScreen::PrevCampaign()
{
    MoveToCampaign(-1);
}

void LevelSelectScreen::NextCampaign()
{
    MoveToCampaign(1);
}

/// Wraps round at both ends.
void LevelSelectScreen::MoveToCampaign(std::int32_t by)
{
    const auto& campaigns = CampaignManager::Instance().GetCampaigns();
    if (campaigns.empty())
        return;
    const auto count = std::int32_t(campaigns.size());
    const std::int32_t next = ((campaignIndex + by) % count + count) % count;
    Prepare(user, campaigns[std::size_t(next)].name);
}
