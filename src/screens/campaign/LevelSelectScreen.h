#pragma once

#include "profile/CampaignManager.h"
#include "profile/ProfileSaveData.h"
#include "screens/campaign/LevelSelector.h"
#include "screens/campaign/hud/WidgetTween.h"
#include "screens/frontend/LevelSummary.h"
#include "screens/frontend/LevelSummaryWidget.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/AppMessageBus.h"
#include "util/HashedString.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class cUIHost;
class ModalDialog;
struct sLevelStartParams;
struct sMessage;

/// The campaign's level chooser: the strip of one world's level pictures, the chosen level's name, description and
/// standing, and the buttons to play, restart from the quick save, see the boards and change campaign. It starts
/// nothing itself: its owner's start callback gets the choice, and the screen closes.
class LevelSelectScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "levelselectscreen.dulo";
    static constexpr const char* kDefaultCampaign = "default";
    static constexpr const char* kFallbackOn = "textures/ui/level_select/ls_w4_1on.tex";
    static constexpr const char* kFallbackOff = "textures/ui/level_select/ls_w4_1.tex";
    static constexpr float kBirdsDuration = 20.0f; ///< Seconds of one flight, the first 8 held still.

    struct sLevelEntry
    {
        const CampaignManager::sLevel* level = nullptr;
        std::string filename;
        std::uint32_t world = 0;
        bool locked = false;
        bool hasSave = false;
    };

    /// (level file name, level, campaign, user, resume): resume is set when the player chose to play or go on, and
    /// clear when a restart or the caution was confirmed.
    using StartCallback =
        std::function<void(const char*, const CampaignManager::sLevel*, const cHashedString*, std::int32_t, bool)>;

    LevelSelectScreen(cUIHost& host, const sLevelStartParams& params);
    ~LevelSelectScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    void Prepare(std::int32_t user, cHashedString campaign);
    void PrevCampaign();
    void NextCampaign();
    void SetStartCallback(StartCallback callback) { onStart = std::move(callback); }

    const std::vector<sLevelEntry>& GetEntries() const { return entries; }
    const LevelSelector& GetSelector() const { return selector; }
    LevelSelector& GetSelector() { return selector; }
    cHashedString GetCampaign() const { return campaignKey; }
    std::int32_t GetUser() const { return user; }
    std::uint32_t GetMaxWorld() const { return maxWorld; }
    const ModalDialog& GetRestartDialog() const { return *restartDialog; }
    const ModalDialog& GetCautionDialog() const { return *cautionDialog; }

private:
    // Building.
    void BindWidgets();
    void BuildDialogs();
    void BuildBirdsTween();
    void InstallCallbacks();
    bool PrepareEntries(std::int32_t forUser, cHashedString campaign);
    sLevelEntry MakeEntry(const CampaignManager::sLevel& level) const;
    void BuildWorlds();
    void BuildLevelItems();
    void Empty();

    // Showing.
    const sLevelEntry* SelectedEntry() const;
    void RefreshWorldLabels();
    void RefreshLevelInfo();
    void ShowSummary(const sLevelEntry& entry);
    void RefreshSelectButton(const sLevelEntry& entry);
    void RefreshCampaignHints();
    bool HasUnplayedCampaignAfter() const;
    void MoveInfoBox() const;
    void UpdateBirds(float dt);

    // Acting.
    void OnSelectPressed(const Input::sInputEvent& event);
    void OnRestartPressed(const Input::sInputEvent& event);
    void OnLeaderboardPressed(const Input::sInputEvent& event);
    void OnPrevWorldPressed();
    void OnNextWorldPressed();
    void ChangeWorldAndRefresh(LevelSelector::Direction direction);
    void OnConfirm(std::int32_t answer);
    void OnWorldChanged();
    void OnItemActivated(std::int32_t oldItem, std::int32_t newItem);
    void StartSelectedLevel(bool resume);
    void OpenDialog(ModalDialog& dialog, const Input::sInputEvent& event) const;
    void OnAppMessage(const sMessage& message);
    void MoveToCampaign(std::int32_t by);
    std::int32_t Mode() const;

    // Input.
    bool OnKeyInput(const Input::sInputEvent& event);
    bool OnPadInput(const Input::sInputEvent& event, bool& handled);
    bool Navigate(const Input::sInputEvent& event);
    bool FocusWithSound(const UI::Button& button) const;
    bool IsFocused(const UI::Button& button) const;
    bool HasFocusedInstance() const;

    cUIHost& host;
    const sLevelStartParams& params;
    StartCallback onStart;
    std::unique_ptr<ModalDialog> restartDialog;
    std::unique_ptr<ModalDialog> cautionDialog;

    UI::Button backBtn;
    UI::Button selectBtn;
    UI::Button restartBtn;
    UI::Button leaderboardBtn;
    UI::Button prevCampaignBtn;
    UI::Button nextCampaignBtn;
    UI::Image campaignIcon;
    UI::Label title;
    UI::Widget prevWorldGrp;
    UI::Label prevWorldName;
    UI::Button prevWorldBtn;
    UI::Widget nextWorldGrp;
    UI::Label nextWorldName;
    UI::Button nextWorldBtn;
    UI::Widget infoBox;
    UI::Label infoName;
    UI::Label infoDesc;
    UI::Widget scoreBox;
    LevelSummaryWidget summaryWidget;
    UI::Widget birds;
    LevelSelector selector;

    WidgetTween birdsTween;
    float infoBoxLeft = 0.0f;
    float infoBoxRight = 1.0f;

    std::int32_t user = 0;
    cHashedString campaignKey;
    std::int32_t campaignIndex = -1;
    std::uint32_t maxWorld = 0;
    std::int32_t firstEntry = -1;
    ProfileSaveData saveData;
    cTagSet installedTags;
    LevelSummary summary;
    AppMessageBus::ListenerId listenerId = 0;
    bool listening = false;
    std::vector<sLevelEntry> entries;
};
