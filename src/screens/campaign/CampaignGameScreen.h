#pragma once

#include "profile/UnlocksManager.h"
#include "screens/campaign/AlertMarkers.h"
#include "screens/campaign/GameScreen.h"
#include "screens/campaign/hud/HudAlarm.h"
#include "screens/campaign/hud/HudBars.h"
#include "screens/campaign/hud/HudButtonMap.h"
#include "screens/campaign/hud/HudControllerDisplay.h"
#include "screens/campaign/hud/HudFloaters.h"
#include "screens/campaign/hud/HudInventory.h"
#include "screens/campaign/hud/HudNotificationPanel.h"
#include "screens/campaign/hud/HudPortrait.h"
#include "screens/campaign/hud/HudScoreGroup.h"
#include "ui/widgets/Custom.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ProgressBar.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Sim
{
class cGameItem;
struct cScoreChangedEvent;
class cProgressEvent;
struct sObjective;
struct cSoundEvent;
struct cUILabelEvent;
} // namespace Sim

/// The in-game screen of a campaign level: the base with the campaign HUD. It feeds the HUD's groups from the
/// simulation every frame, turns the simulation's events into HUD changes, draws the markers of alerted guards
/// off screen, and at a stop ends the level when it is over or goes back to the last checkpoint.
class cCampaignGameScreen final : public cGameScreen
{
public:
    static constexpr const char* kLayout = "campaignscreen.dulo";

    explicit cCampaignGameScreen(cUIHost& host);
    ~cCampaignGameScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    bool OnRawInput(const Input::sInputEvent& event) override;
    void StopAll() override;
    void OnSimEvent(const Sim::cSimEvent& event) override;
    void OnExternalEvent(const Sim::cSimExternalEvent& event) override;
    void SetHudFlags(const ProfileSettings& settings) override;
    void CollectHudAreas(std::vector<AABB>& areas) const override;

    const AlertMarkers& GetAlertMarkers() const { return alerts; }

    /// The notice panels by name.
    enum Panel : std::size_t
    {
        kUnlockPanel,
        kObjectivePanel,
        kSealPanel,
        kStyleUnlockPanel,
        kPanelCount,
    };
    HudNotificationPanel& GetPanel(Panel panel) { return panels[panel]; }

    // Progress of the campaign: the profile's counts, honour, seals and unlocks, and the notices they bring.
    void CountTrackedStat(const Sim::cProgressEvent& event);
    void ShowObjectiveProgress(cHashedString id, bool followUp);
    void OnUnlockItem(cHashedString id, bool notify);
    void ShowStyleUnlocked(cHashedString id);
    /// The notice of a scroll found, read aloud.
    static HudNotification ScrollNotice(const UnlocksManager::sUnlock& unlock);

protected:
    void UpdateHud(float dt, const Sim::sViewRect& view) override;
    void CheckGameOver() override;
    void ResetHud() override;

private:
    void BindGroups();
    void OnAppMessage(const sMessage& message);
    void ApplyInputDevice();
    void RefreshCommentarySwitch() const;
    void OnUILabel(const Sim::cUILabelEvent& event);
    void PlaceCaption();
    void UpdateFarsight(const Sim::cGameItem& player);
    void UpdateGroups(float dt, const Sim::sViewRect& view, const Sim::cSimulation& simulation);
    void OnScoreChanged(const Sim::cScoreChangedEvent& event);
    void TrackNarration(const Sim::cSoundEvent& event);
    void ShowScores(bool shown);
    bool IsScrollNarrating();
    void CountOwnStat(cHashedString id);
    void CountMultiplierStat(std::uint32_t oldMultiplier, std::uint32_t newMultiplier);
    void ShowObjectiveProgress(cHashedString id, bool followUp, std::vector<cHashedString>& shown);
    void EarnSeal(cHashedString seal);
    bool PickObjectiveTexts(const Sim::sObjective& objective, bool followUp, HudNotification& notice);
    bool ShowCompletion(const Sim::sObjective& objective, HudNotification& notice);
    static bool SetNotice(HudNotification& notice, const char* sound, const char* title);

    // The HUD's groups, in the order they are bound. Each group of the HUD keeps its place here: the portrait,
    // items, opponent bar and alarm come first, then the alert markers, score and floaters, use bar, farsight bar,
    // button map, the four notice panels and the controller picture.
    HudPortrait portrait;
    HudInventory items;
    HudEnemyHealth enemy;
    HudAlarm alarm;
    AlertMarkers alerts;
    HudScoreGroup score;
    HudFloaters floaters;
    HudUsing usingBar;
    UI::Widget farsightBar;
    UI::ProgressBar farsightProgress;
    HudButtonMap buttonMap;
    std::array<HudNotificationPanel, kPanelCount> panels;
    HudControllerDisplay controllerDisplay;
    AppMessageBus::ListenerId campaignListenerId = 0;
};
