#include "profile/ProfileManager.h"
#include "rendering/device/Display.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/MainMenuScreen.h"
#include "screens/frontend/PromotedGamesScreen.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"

namespace
{

constexpr cHashedString kQuitHeader{0x65AED91A};
constexpr cHashedString kQuitBody{0xBD3ABF42};
constexpr cHashedString kOverlayUnavailable{0x6BABFEB2};
constexpr cHashedString kLeaderboardsUnavailable{0xBD7FE806};

void MakeActive(std::int32_t user)
{
    cAppFlow::Instance().LoadSettings(user);
}

} // namespace

void MainMenuScreen::DoAction(std::int32_t user, std::int32_t action)
{
    pendingUser = user;
    pendingAction = action;
    if (RunAction(user, action))
        pendingAction = kNoAction;
}

/// True when the action finished; false leaves the pending action as it is now.
bool MainMenuScreen::RunAction(std::int32_t user, std::int32_t action)
{
    switch (action)
    {
    case kSinglePlayer:
        return DoSinglePlayer(user);
    case kCampaign:
        return DoCampaign(user);
    case kStorePage:
        return DoStorePage(user);
    case kPromotedGames:
        return DoPromotedGames(user);
    case kAchievements:
        return DoAchievements(user);
    case kHelp:
        return DoHelp(user);
    case kLeaderboards:
        return DoLeaderboards(user);
    default:
        return true;
    }
}

bool MainMenuScreen::IsStorageReady() const
{
    return !ProfileManager::Exists() ||
           ProfileManager::Instance().GetStorageState() != ProfileManager::StorageState::NotEnabled;
}

bool MainMenuScreen::DoSinglePlayer(std::int32_t user)
{
    if (!IsStorageReady())
    {
        ProfileManager::Instance().EnableStorage(std::uint32_t(user));
        return false;
    }
    ProfileSaveData saveData;
    if (ProfileManager::Exists() && ProfileManager::Instance().GetSaveData(saveData) &&
        saveData.IsUnlocked(("newgameplus"_hash).value))
    {
        OpenModeGroup();
        return true;
    }
    startParams.playMode = PlayMode::Normal;
    DoAction(user, kCampaign);
    return false;
}

bool MainMenuScreen::DoCampaign(std::int32_t user)
{
    if (!IsStorageReady())
    {
        ProfileManager::Instance().EnableStorage(std::uint32_t(user));
        return false;
    }
    if (!CheckGammaFirst(user))
        return false;
    MakeActive(user);
    OpenLevelSelect(user);
    CloseModeGroup();
    UpdateMainArt();
    return true;
}

/// The level select's choice comes back to `OnLevelChosen`.
void MainMenuScreen::OpenLevelSelect(std::int32_t user)
{
    levelSelect->Prepare(user, cHashedString(kDefaultCampaign));
    levelSelect->SetController(GetController());
    GetManager().ActivateForm(levelSelect->GetScreenId());
}

/// Asks for the gamma first on a full-screen display whose player has not confirmed it; a damaged stored record
/// counts as not confirmed, so that the question stores a sound one.
bool MainMenuScreen::CheckGammaFirst(std::int32_t user)
{
    ProfileSettings settings;
    const bool read = ReadStoredSettings(settings);
    if (FGraphics::GetDisplaySettings().windowed || (read && settings.Has(ProfileSettings::kGammaConfirmed)))
        return true;
    OpenGammaDialog(user);
    return false;
}

void MainMenuScreen::OpenGammaDialog(std::int32_t user)
{
    MakeActive(user);
    gammaDialog->user = user;
    gammaDialog->SetController(GetController());
    gammaDialog->SetValue(kFirstGamma);
    GetManager().ActivateForm(gammaDialog->GetScreenId());
}

void MainMenuScreen::OnGammaDialogClosed()
{
    if (IsScreenActive())
        DoAction(pendingUser, pendingAction);
}

// The platform here offers no overlay, and so no store page.
bool MainMenuScreen::DoStorePage(std::int32_t /*user*/)
{
    ShowUnavailable(kOverlayUnavailable);
    return true;
}

bool MainMenuScreen::DoPromotedGames(std::int32_t user)
{
    MakeActive(user);
    Open(*promotedGames);
    return true;
}

bool MainMenuScreen::DoAchievements(std::int32_t /*user*/)
{
    ShowUnavailable(kOverlayUnavailable);
    return true;
}

bool MainMenuScreen::DoHelp(std::int32_t user)
{
    MakeActive(user);
    Open(*helpDialog);
    return true;
}

bool MainMenuScreen::DoLeaderboards(std::int32_t user)
{
    LeaderboardsScreen* leaderboards = host.GetLeaderboardsScreen();
    if (!leaderboards)
    {
        ShowUnavailable(kLeaderboardsUnavailable);
        return true;
    }
    MakeActive(user);
    leaderboards->SetController(GetController());
    leaderboards->Prepare(user, 0, cHashedString());
    GetManager().ActivateForm(leaderboards->GetScreenId());
    return true;
}

void MainMenuScreen::ShowUnavailable(cHashedString body) const
{
    const UserProfile* profile = ProfileManager::Exists() ? ProfileManager::Instance().GetProfile() : nullptr;
    host.ShowOkDialog(profile ? profile->GetDisplayName() : LocString(), LocString::LocStringByHash(body),
                      GetController());
}

void MainMenuScreen::OnExitGameClicked(const Input::sInputEvent& event)
{
    auto question = std::make_unique<ModalDialog>(host, LocString::LocStringByHash(kQuitHeader),
                                                  LocString::LocStringByHash(kQuitBody), ModalDialog::kYesNo);
    quitQuestion = std::move(question);
    quitQuestion->SetCallback([this](std::int32_t answer) { OnQuitAnswered(answer); });
    quitQuestion->SetConfirmSound("nosound"_hash);
    MakeActive(event.user);
    quitQuestion->SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(quitQuestion->GetScreenId());
}

void MainMenuScreen::OnQuitAnswered(std::int32_t answer) const
{
    if (answer == 1)
        cAppFlow::Instance().GetMessageBus().Post(sMessage(MessageType::Quit));
}

/// With the clicking device; no one becomes the active player.
void MainMenuScreen::OnAboutClicked(const Input::sInputEvent& event)
{
    aboutDialog->SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(aboutDialog->GetScreenId());
}
