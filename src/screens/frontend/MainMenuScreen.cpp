#include "screens/frontend/MainMenuScreen.h"

#include "input/InputEvent.h"
#include "profile/BuildRevision.h"
#include "profile/content/GameContentManager.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/AboutDialog.h"
#include "screens/frontend/GammaSettingsDialog.h"
#include "screens/frontend/HelpOptionsDialog.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/PromotedGamesScreen.h"
#include "screens/frontend/TickerOverlay.h"
#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "ui/ScreenManager.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <chrono>

namespace
{

constexpr std::size_t kBuildTextLimit = 63;

/// Whole seconds of the steady clock: a seed that differs from run to run.
std::uint32_t ClockSeed()
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds.count()));
}

} // namespace

MainMenuScreen::MainMenuScreen(cUIHost& host, TitleScreen& title)
    : UI::Form(host.GetManager()), host(host), title(title),
      newGamePlusNotice(host, LocString::FromStringID("#new_game_plus_modal_title"),
                        LocString::FromStringID("#new_game_plus_modal_body"), ModalDialog::kOk)
{
    LoadScreen("MainMenuScreen.dulo");
    ticker = std::make_unique<TickerOverlay>(host);
    helpDialog = std::make_unique<HelpOptionsDialog>(host);
    aboutDialog = std::make_unique<AboutDialog>(host);
    promotedGames = std::make_unique<PromotedGamesScreen>(host);
    gammaDialog = std::make_unique<GammaSettingsDialog>(host);
    gammaDialog->onClosed = [this](float) { OnGammaDialogClosed(); };
    levelSelect = std::make_unique<LevelSelectScreen>(host, startParams);
    levelSelect->SetStartCallback([this](const char* name, const CampaignManager::sLevel* level,
                                         const cHashedString* campaign, std::int32_t user,
                                         bool resume) { OnLevelChosen(name, level, campaign, user, resume); });
    ListSubScreens();
    BindWidgets();
    if (DLC::GameContentManager::Exists())
        DLC::GameContentManager::Instance().Scan();
    random.state = ClockSeed();
}

MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::ListSubScreens()
{
    if (const UI::Form* leaderboards = host.GetLeaderboardsScreen())
        subScreens.push_back(leaderboards);
    for (const UI::Form* screen : std::initializer_list<const UI::Form*>{
             helpDialog.get(), aboutDialog.get(), promotedGames.get(), gammaDialog.get(), levelSelect.get()})
        subScreens.push_back(screen);
}

bool MainMenuScreen::IsBusy() const
{
    return std::ranges::any_of(subScreens, [](const UI::Form* screen) { return screen->IsScreenActive(); });
}

/// The ticker runs along the foot of the menu itself, so it goes while a screen opened from the menu is up: the
/// level select's bar, for one, lets it show through.
void MainMenuScreen::ShowTickerOnlyInFront() const
{
    const bool inFront = !IsBusy();
    if (inFront == ticker->IsScreenActive())
        return;
    if (inFront)
        Open(*ticker);
    else
        GetManager().DeactivateForm(ticker->GetScreenId());
}

void MainMenuScreen::BindWidgets()
{
    BindMenuButtons();
    BindWidget(spSelectGroup, "spSelectGroup");
    BindWidget(dlcIcon, "DLCIcon");
    BindWidget(campaignIcon, "campaignIcon");
    BindWidget(normalIcon, "spSelectGroup.normalIcon");
    BindWidget(newGamePlusIcon, "spSelectGroup.newGamePlusIcon");
    BindWidget(spSelectBar, "spSelectGroup.spSelectBar");
    normalBtn.onFocusGained = [this](std::uint32_t) { MoveSelectBarTo(normalBtn); };
    newGamePlusBtn.onFocusGained = [this](std::uint32_t) { MoveSelectBarTo(newGamePlusBtn); };
    BindWidget(tovak, "tovak");
    BindWidget(buildLabel, "buildLabel");
    BindWidget(statusLabel, "statusLabel");
    HideOnConstruction();
    spBtn.SetFocus();
}

void MainMenuScreen::BindMenuButtons()
{
    const auto onClick = [this](void (MainMenuScreen::*handler)(const Input::sInputEvent&)) {
        return [this, handler](UI::Button&, const Input::sInputEvent& event) { (this->*handler)(event); };
    };
    const auto onAction = [this](std::int32_t action) {
        return [this, action](UI::Button&, const Input::sInputEvent& event) { DoAction(event.user, action); };
    };
    spBtn.onClick = onAction(kSinglePlayer);
    normalBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) {
        OnModeClicked(event, PlayMode::Normal);
    };
    newGamePlusBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) {
        OnModeClicked(event, PlayMode::NewGamePlus);
    };
    achievementsBtn.onClick = onAction(kAchievements);
    leaderboardsBtn.onClick = onAction(kLeaderboards);
    helpBtn.onClick = onAction(kHelp);
    aboutBtn.onClick = onClick(&MainMenuScreen::OnAboutClicked);
    unlockBtn.onClick = onAction(kStorePage);
    promotedBtn.onClick = onAction(kPromotedGames);
    exitGameBtn.onClick = onClick(&MainMenuScreen::OnExitGameClicked);
    BindWidget(spBtn, "spBtn");
    BindWidget(normalBtn, "spSelectGroup.normalBtn");
    BindWidget(newGamePlusBtn, "spSelectGroup.newGamePlusBtn");
    BindWidget(achievementsBtn, "achievementsBtn");
    BindWidget(leaderboardsBtn, "leaderboardsBtn");
    BindWidget(helpBtn, "helpBtn");
    BindWidget(aboutBtn, "aboutBtn");
    BindWidget(unlockBtn, "unlockBtn");
    BindWidget(promotedBtn, "promotedBtn");
    BindWidget(exitGameBtn, "exitGameBtn");
}

void MainMenuScreen::HideOnConstruction() const
{
    for (const UI::Widget* widget : std::initializer_list<const UI::Widget*>{
             &spSelectGroup, &dlcIcon, &campaignIcon, &normalIcon, &newGamePlusIcon, &buildLabel, &statusLabel})
        widget->SetVisible(false);
}

void MainMenuScreen::OnActivated()
{
    listenerId = cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& m) { OnAppMessage(m); });
    WriteBuildLabel();
    Open(*ticker);
    CloseModeGroup();
    RefreshContentCount();
    ShowContentChanged();
    UpdateMainArt();
    UpdateNewContentIcons();
}

/// Kept hidden: for whoever looks into the layout. The build's revision is the day it was built.
void MainMenuScreen::WriteBuildLabel() const
{
    const std::string& revision = GetBuildRevision();
    const std::size_t timeStart = std::min(revision.rfind(' '), revision.size());
    std::string text = Util::Format("%s r%s %s", "Production", revision.substr(0, timeStart).c_str(),
                                    revision.substr(timeStart + (timeStart < revision.size())).c_str());
    text.resize(std::min(text.size(), kBuildTextLimit));
    buildLabel.SetText(LocString::FromText(text.c_str()));
}

/// The ticker goes with the menu that it belongs to.
void MainMenuScreen::OnDeactivated()
{
    cAppFlow::Instance().GetMessageBus().RemoveListener(listenerId);
    GetManager().DeactivateForm(ticker->GetScreenId());
}

void MainMenuScreen::Open(UI::Form& screen) const
{
    screen.SetController(GetController());
    GetManager().ActivateForm(screen.GetScreenId());
}

bool MainMenuScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        if (IsModeGroupOpen())
        {
            CloseModeGroup();
            GetManager().GetSounds().Play("buttonclick_back"_hash);
            return true;
        }
        title.ShowPrompt();
        GetManager().DeactivateForm(GetScreenId());
    }
    else if (event.kind == Input::EventKind::PointerRelease)
        outsideClick = true;
    OnCodeEntered(event);
    return false;
}

void MainMenuScreen::Update(float /*dt*/)
{
    if (outsideClick && IsModeGroupOpen())
    {
        CloseModeGroup();
        GetManager().GetSounds().Play("buttonclick_back"_hash);
    }
    outsideClick = false;
    ShowTickerOnlyInFront();
}
