#pragma once

#include "profile/CampaignManager.h"
#include "screens/frontend/MenuCodeSequence.h"
#include "screens/frontend/ModalDialog.h"
#include "sim/core/LevelStartParams.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/AppMessageBus.h"
#include "util/Random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct ProfileSaveData;
class cUIHost;
class AboutDialog;
class GammaSettingsDialog;
class HelpOptionsDialog;
class LevelSelectScreen;
class PromotedGamesScreen;
class TickerOverlay;
class TitleScreen;

/// The hub of the front end, opened over the title screen: the campaign in normal play or new game plus, help,
/// about, the platform's pages and quitting. Actions that need the player's storage, or the display's gamma
/// first, wait for them and run again once they are settled. It also keeps its notices current and listens for
/// the code that unlocks new game plus.
class MainMenuScreen final : public UI::Form
{
public:
    enum Action : std::int32_t
    {
        kNoAction = 0,
        kSinglePlayer = 1,
        kCampaign = 2,
        kStorePage = 4,
        kPromotedGames = 5,
        kAchievements = 6,
        kHelp = 7,
        kLeaderboards = 8,
    };

    static constexpr const char* kDefaultCampaign = "default";
    static constexpr const char* kDefaultArt = "tovak_main_art";
    static constexpr std::int32_t kFirstGamma = 30; ///< Hundredths: where the gamma question starts.

    MainMenuScreen(cUIHost& host, TitleScreen& title);
    ~MainMenuScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    void DoAction(std::int32_t user, std::int32_t action);
    /// The level select's choice: the campaign starts at that level, from its quick save when `resume` and the
    /// quick save belongs to it.
    void OnLevelChosen(const char* levelName, const CampaignManager::sLevel* level, const cHashedString* campaign,
                       std::int32_t user, bool resume);
    void OnGammaDialogClosed();

    std::int32_t GetPendingAction() const { return pendingAction; }
    std::int32_t GetPendingUser() const { return pendingUser; }
    const sLevelStartParams& GetLevelStartParams() const { return startParams; }
    const ModalDialog& GetNewGamePlusNotice() const { return newGamePlusNotice; }
    const ModalDialog* GetQuitQuestion() const { return quitQuestion.get(); }
    GammaSettingsDialog& GetGammaDialog() const { return *gammaDialog; }
    HelpOptionsDialog& GetHelpDialog() const { return *helpDialog; }
    AboutDialog& GetAboutDialog() const { return *aboutDialog; }
    PromotedGamesScreen& GetPromotedGames() const { return *promotedGames; }
    TickerOverlay& GetTicker() const { return *ticker; }
    LevelSelectScreen& GetLevelSelect() const { return *levelSelect; }

private:
    static constexpr std::size_t kMenuButtonCount = 7;

    void BindWidgets();
    void BindMenuButtons();
    void HideOnConstruction() const;
    void WriteBuildLabel() const;
    void Open(UI::Form& screen) const;
    void ListSubScreens();
    bool IsBusy() const;
    void ShowTickerOnlyInFront() const;
    void EnableMenuButtons(bool enabled) const;
    void OpenModeGroup();
    void CloseModeGroup();
    bool IsModeGroupOpen() const { return spSelectGroup.IsVisible(); }
    void OnModeClicked(const Input::sInputEvent& event, PlayMode mode);
    void MoveSelectBarTo(const UI::Widget& button) const;

    // Actions, each answering whether it finished or has to wait.
    bool DoSinglePlayer(std::int32_t user);
    bool DoCampaign(std::int32_t user);
    bool DoStorePage(std::int32_t user);
    bool DoPromotedGames(std::int32_t user);
    bool DoAchievements(std::int32_t user);
    bool DoHelp(std::int32_t user);
    bool DoLeaderboards(std::int32_t user);
    bool RunAction(std::int32_t user, std::int32_t action);
    bool IsStorageReady() const;
    void ShowUnavailable(cHashedString body) const;
    bool CheckGammaFirst(std::int32_t user);
    void OpenGammaDialog(std::int32_t user);
    void OpenLevelSelect(std::int32_t user);
    void ReadResumeSnapshot();
    void OnExitGameClicked(const Input::sInputEvent& event);
    void OnQuitAnswered(std::int32_t answer) const;
    void OnAboutClicked(const Input::sInputEvent& event);

    // Notices.
    void OnAppMessage(const sMessage& message);
    void RefreshContentCount();
    void ShowContentChanged() const;
    void UpdateMainArt();
    bool ShowCostumeArt(const ProfileSaveData& saveData) const;
    bool ShowWorldArt(const ProfileSaveData& saveData);
    void UpdateNewContentIcons() const;
    void OnCodeEntered(const Input::sInputEvent& event);
    void UnlockNewGamePlus();

    cUIHost& host;
    TitleScreen& title;
    AppMessageBus::ListenerId listenerId = 0;

    std::unique_ptr<TickerOverlay> ticker;
    std::unique_ptr<HelpOptionsDialog> helpDialog;
    std::unique_ptr<AboutDialog> aboutDialog;
    std::unique_ptr<PromotedGamesScreen> promotedGames;
    std::unique_ptr<GammaSettingsDialog> gammaDialog;
    std::unique_ptr<LevelSelectScreen> levelSelect;
    std::unique_ptr<ModalDialog> quitQuestion;
    /// The screens opened from the menu; while one is up, the menu is busy.
    std::vector<const UI::Form*> subScreens;
    ModalDialog newGamePlusNotice;

    UI::Button spBtn;
    UI::Button normalBtn;
    UI::Button newGamePlusBtn;
    UI::Button achievementsBtn;
    UI::Button leaderboardsBtn;
    UI::Button helpBtn;
    UI::Button aboutBtn;
    UI::Button unlockBtn;
    UI::Button promotedBtn;
    UI::Button exitGameBtn;
    UI::Widget spSelectGroup;
    UI::Image spSelectBar;
    UI::Image normalIcon;
    UI::Image newGamePlusIcon;
    UI::Image campaignIcon;
    UI::Image dlcIcon;
    UI::Image tovak;
    UI::Label buildLabel;
    UI::Label statusLabel;
    /// The seven whose use the mode group holds back.
    const std::array<UI::Button*, kMenuButtonCount> menuButtons{
        &spBtn, &achievementsBtn, &leaderboardsBtn, &helpBtn, &unlockBtn, &promotedBtn, &exitGameBtn};

    cRandom random; ///< Picks among a world's menu pictures.
    MenuCodeSequence code;
    bool unlockWaitsForStorage = false; ///< The code was entered before the stored progress was read.
    std::int32_t pendingAction = kNoAction;
    std::int32_t pendingUser = -1;
    sLevelStartParams startParams; ///< Its play mode is the one that the next campaign start takes.
    bool outsideClick = false;     ///< A mouse release that no mode button took.
    std::uint32_t contentCount = 0;
};
