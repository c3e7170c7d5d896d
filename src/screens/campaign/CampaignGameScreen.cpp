#include "screens/campaign/CampaignGameScreen.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "profile/content/CommentaryManager.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/hud/HudWidgets.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/output/GameEvents.h"
#include "sim/output/SoundEvents.h"
#include "sim/output/UIEvents.h"
#include "sim/perception/SensoryManager.h"

namespace
{

constexpr cHashedString kTrackAlert{0xE5DAFDDA};
constexpr cHashedString kUntrackAlert{0x7CB23B58};
constexpr cHashedString kCooldownFlash{0x4ADA73CF}; // "consumable_on_cooldown"
constexpr Vect2 kCaptionHome{0.5f, 0.107f};
constexpr Vect2 kCaptionOverScroll{0.5f, 0.21f};

constexpr std::array<const char*, cCampaignGameScreen::kPanelCount> kPanelNames{"unlock", "objective", "seal",
                                                                                "style_unlock"};
/// The order in which the panels are updated, and the one in which a restore empties them.
constexpr std::array kUpdateOrder{cCampaignGameScreen::kUnlockPanel, cCampaignGameScreen::kStyleUnlockPanel,
                                  cCampaignGameScreen::kObjectivePanel, cCampaignGameScreen::kSealPanel};
constexpr std::array kClearOrder{cCampaignGameScreen::kUnlockPanel, cCampaignGameScreen::kStyleUnlockPanel,
                                 cCampaignGameScreen::kSealPanel, cCampaignGameScreen::kObjectivePanel};

bool IsAwayFromOrigin(Vect2 position)
{
    constexpr float kNear = 1e-6f;
    return std::abs(position.x) >= kNear || std::abs(position.y) >= kNear;
}

} // namespace

cCampaignGameScreen::cCampaignGameScreen(cUIHost& host) : cGameScreen(host, kLayout)
{
    BindGroups();
}

cCampaignGameScreen::~cCampaignGameScreen()
{
    if (campaignListenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(campaignListenerId);
}

void cCampaignGameScreen::BindGroups()
{
    portrait.Bind(*this);
    items.Bind(*this);
    enemy.Bind(*this);
    alerts.Bind(*this);
    score.Bind(*this);
    floaters.owner = this;
    alarm.Bind(*this);
    usingBar.Bind(*this);
    if (BindWidget(farsightBar, "farsightBar"))
        farsightBar.BindChild(farsightProgress, "progress");
    buttonMap.Bind(*this);
    for (std::size_t panel = 0; panel < kPanelCount; ++panel)
        panels[panel].Bind(*this, kPanelNames[panel]);
    controllerDisplay.Bind(*this);
}

void cCampaignGameScreen::OnActivated()
{
    if (const LocalGame* game = GetGame())
        items.localUser = game->GetSimulation().GetStartParams().player.user;
    ApplyInputDevice();
    campaignListenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnAppMessage(message); });
    cGameScreen::OnActivated();
}

void cCampaignGameScreen::OnDeactivated()
{
    if (campaignListenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(campaignListenerId, 0));
    cGameScreen::OnDeactivated();
}

/// The item prompts, the button map and the pad picture follow the devices plugged in.
void cCampaignGameScreen::ApplyInputDevice()
{
    const bool keyboard = GetHost().GetInput().IsKeyboardOnly();
    items.keyboard = keyboard;
    items.radialMenu.SetInputDevice(keyboard);
    buttonMap.controllerMap.SetVisible(!keyboard);
    buttonMap.pcMap.SetVisible(keyboard);
    controllerDisplay.display.SetVisible(!keyboard);
}

void cCampaignGameScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::ContentAdded || message.type == MessageType::ContentRemoved)
        RefreshCommentarySwitch();
    else if (message.type == MessageType::ControllersChanged)
        ApplyInputDevice();
}

bool cCampaignGameScreen::OnRawInput(const Input::sInputEvent& event)
{
    const LocalGame* game = GetGame();
    Sim::cGameItem* player = game ? game->GetSimulation().GetPlayerItem(0) : nullptr;
    const Input::GameControl control = GetHost().GetInput().GetControlForInputEvent(event);
    if (player && items.HandleInput(*player, event, control))
        return true;
    if (event.user == items.localUser && IsScrollNarrating() && Input::IsReleaseEvent(event) &&
        control == Input::GameControl::Pause)
    {
        OpenPauseWithScrolls(event.user, static_cast<std::int32_t>(event.slot));
        return true;
    }
    return cGameScreen::OnRawInput(event);
}

/// A scroll is being read aloud: the pause opens on the scrolls, where it can be read on.
bool cCampaignGameScreen::IsScrollNarrating()
{
    const HudNotification* scroll = panels[kUnlockPanel].Current();
    return scroll && scroll->narrated && scroll->narration == HudNotification::Narration::Playing;
}

void cCampaignGameScreen::StopAll()
{
    alerts.ClearTracked();
    cGameScreen::StopAll();
}

void cCampaignGameScreen::UpdateHud(float dt, const Sim::sViewRect& view)
{
    const LocalGame* game = GetGame();
    if (!game)
        return;
    const Sim::cSimulation& simulation = game->GetSimulation();
    if (const Sim::cGameItem* shown = simulation.GetPlayerItem(portrait.playerIndex))
        portrait.Update(view, *shown);
    enemy.Update(simulation, view);
    for (const Panel panel : kUpdateOrder)
        panels[panel].Update(dt);
    PlaceCaption();
    const Sim::cGameItem* player = simulation.GetPlayerItem(0);
    if (!player)
        alerts.ClearMarkers();
    else
    {
        alerts.CollectAlertMarkers(simulation, *player, view);
        if (const Sim::UsableComponent* usable = player->GetUsable())
            usingBar.Update(simulation, *usable, view);
        UpdateFarsight(*player);
    }
    UpdateGroups(dt, view, simulation);
}

/// The score, floaters, items, alarm, button map and pad picture, in that order.
void cCampaignGameScreen::UpdateGroups(float dt, const Sim::sViewRect& view, const Sim::cSimulation& simulation)
{
    score.Update(dt);
    floaters.Update(dt, view, simulation);
    const Sim::cGameItem* player = simulation.GetPlayerItem(0);
    if (player)
        items.Update(dt, *player);
    if (const Sim::cSensoryManager* senses = simulation.GetSensoryManager())
        alarm.Update(*senses, simulation.GetTime());
    if (player)
        buttonMap.Update(*player, GetHost().GetInput().GetMergedState());
    controllerDisplay.Update(dt);
}

/// The tip and the caption line, and while the HUD shows: the key list, the item in hand with its help or its
/// selector, the notice panels and the pad picture.
void cCampaignGameScreen::CollectHudAreas(std::vector<AABB>& areas) const
{
    Hud::AddShownArea(GetOverlay().GetTip().panel, areas);
    Hud::AddShownArea(GetOverlay().GetCaption(), areas);
    if (!IsVisible() || GetHudAlpha() <= 0.0f)
        return;
    buttonMap.AddShownAreas(areas);
    items.AddShownAreas(areas);
    for (const HudNotificationPanel& panel : panels)
        Hud::AddShownArea(panel.group, areas);
    Hud::AddShownArea(controllerDisplay.controller, areas);
    Hud::AddShownArea(controllerDisplay.text, areas);
}

/// Captions rise clear of a scroll's notice while one is queued.
void cCampaignGameScreen::PlaceCaption()
{
    Hud::Place(GetOverlay().GetCaption(), panels[kUnlockPanel].Current() ? kCaptionOverScroll : kCaptionHome);
}

void cCampaignGameScreen::UpdateFarsight(const Sim::cGameItem& player)
{
    const Sim::cPlayerInventoryComponent* inventory = player.GetInventory();
    const float most = inventory ? inventory->GetMaxEnergy() : 0.0f;
    const float ratio = most > 0.0f ? inventory->GetEnergy() / most : 0.0f;
    // A thief with no energy to spend has nothing to show, not an empty gauge.
    const bool shown = most > 0.0f && ratio < 1.0f;
    farsightBar.SetVisible(shown);
    if (shown && farsightProgress.Get())
        farsightProgress.Get()->SetValue(ratio);
}

void cCampaignGameScreen::CheckGameOver()
{
    LocalGame* game = GetGame();
    if (!game)
        return;
    if (HasFinished(*game))
    {
        if (cAppFlow::Exists())
            cAppFlow::Instance().RequestEndLevel();
        return;
    }
    for (const Panel panel : kClearOrder)
        panels[panel].Clear();
    SetVisible(true);
    FadeIn(0.0f);
    // Without a checkpoint to go back to, the level starts over.
    if (!QuickSave::PerformQuickRestore(*game))
        game->Start();
    ResetHud();
}

void cCampaignGameScreen::ResetHud()
{
    if (const LocalGame* game = GetGame())
    {
        const Sim::sLevelStartRecord& record = game->GetSimulation().State().record;
        score.Reset(record.score, static_cast<std::int32_t>(record.multiplier));
    }
    floaters.Clear();
}

void cCampaignGameScreen::OnSimEvent(const Sim::cSimEvent& event)
{
    if (const auto* progress = event.As<Sim::cProgressEvent>())
        return CountTrackedStat(*progress);
    const auto* generic = event.As<Sim::cGenericEvent>();
    if (!generic || generic->itemId == Sim::kNoItem)
        return;
    if (generic->event == kTrackAlert)
        alerts.Track(generic->itemId);
    else if (generic->event == kUntrackAlert)
        alerts.Untrack(generic->itemId);
}

void cCampaignGameScreen::OnExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (const auto* label = event.As<Sim::cUILabelEvent>())
        OnUILabel(*label);
    else if (const auto* generic = event.As<Sim::cUIGenericEvent>(); generic && generic->event == kCooldownFlash)
        items.StartCooldownFlash();
    else if (const auto* objective = event.As<Sim::cObjectiveProgressEvent>())
        ShowObjectiveProgress(objective->objective, false);
    else if (const auto* unlock = event.As<Sim::cUnlockItemEvent>())
        OnUnlockItem(unlock->unlock, unlock->notify);
    else if (const auto* changed = event.As<Sim::cScoreChangedEvent>())
        OnScoreChanged(*changed);
    else if (const auto* sound = event.As<Sim::cSoundEvent>())
        TrackNarration(*sound);
    else if (const auto* pad = event.As<Sim::cUIShowControllerEvent>())
    {
        controllerDisplay.showTimer = pad->show ? pad->duration : 0.0f;
        controllerDisplay.text.SetText(pad->text);
        controllerDisplay.ShowButtons(pad->buttons);
    }
    else if (const auto* floater = event.As<Sim::cGenericFloaterEvent>())
        floaters.Add(floater->position, floater->text, floater->colour, floater->itemId);
    else if (const auto* update = event.As<Sim::cUIUpdateLabelEvent>())
    {
        buttonMap.SetLabel(update->action, update->name, update->text);
        const LocalGame* game = GetGame();
        if (const Sim::cGameItem* player = game ? game->GetSimulation().GetPlayerItem(0) : nullptr)
            buttonMap.Update(*player, GetHost().GetInput().GetMergedState());
    }
    cGameScreen::OnExternalEvent(event);
}

void cCampaignGameScreen::OnUILabel(const Sim::cUILabelEvent& event)
{
    switch (event.kind)
    {
    case Sim::UILabelKind::Timer:
        if (const LocalGame* game = GetGame())
            alarm.SetOverride(game->GetSimulation().GetTime(), event.duration, event.text);
        break;
    case Sim::UILabelKind::ShowButtons:
        buttonMap.map.SetVisible(true);
        break;
    case Sim::UILabelKind::HideButtons:
        buttonMap.map.SetVisible(false);
        break;
    case Sim::UILabelKind::ShowScores:
        ShowScores(true);
        break;
    case Sim::UILabelKind::HideScores:
        ShowScores(false);
        break;
    default:
        break;
    }
}

void cCampaignGameScreen::ShowScores(bool shown)
{
    score.group.SetVisible(shown);
    floaters.enabled = shown;
    if (!shown)
        floaters.Clear();
}

void cCampaignGameScreen::OnScoreChanged(const Sim::cScoreChangedEvent& event)
{
    score.AddScore(event.newScore - event.oldScore, static_cast<std::int32_t>(event.oldMultiplier),
                   static_cast<std::int32_t>(event.newMultiplier), event.reason);
    if (event.shownPoints != 0 && IsAwayFromOrigin(event.position))
        floaters.AddPoints(event.reason, event.shownPoints, event.position);
    CountMultiplierStat(event.oldMultiplier, event.newMultiplier);
}

/// A scroll's narration moves from waiting to playing to finished as the sound system reports it.
void cCampaignGameScreen::TrackNarration(const Sim::cSoundEvent& event)
{
    HudNotification* notice = panels[kUnlockPanel].Current();
    if (!notice || !notice->narrated || notice->sound != event.name || event.itemId != Sim::kNoItem)
        return;
    using Narration = HudNotification::Narration;
    if (event.command == Sim::SoundCommand::SpeechStarted && notice->narration == Narration::Waiting)
        notice->narration = Narration::Playing;
    else if (event.command == Sim::SoundCommand::SpeechFinished && notice->narration == Narration::Playing)
        notice->narration = Narration::Finished;
}

void cCampaignGameScreen::SetHudFlags(const ProfileSettings& settings)
{
    const LocalGame* game = GetGame();
    const bool tips = !settings.Has(ProfileSettings::kTipsHidden) && game && !game->GetSimulation().IsLevelModeSet();
    GetOverlay().GetTip().enabled = tips;
    if (!tips)
        HudTip::Hide(GetOverlay().GetTip());
    buttonMap.map.SetVisible(!settings.Has(ProfileSettings::kButtonHelpHidden));
    ShowScores(!settings.Has(ProfileSettings::kScoresHidden));
    RefreshCommentarySwitch();
}

/// The level's commentary points show when the player has commentary on and there is some to hear.
void cCampaignGameScreen::RefreshCommentarySwitch() const
{
    ProfileSettings settings;
    LocalGame* game = GetGame();
    if (!game || !ProfileManager::Exists() || !ProfileManager::Instance().GetSettings(settings))
        return;
    const bool haveCommentary = CommentaryManager::Exists() && !CommentaryManager::Instance().GetCommentaries().empty();
    game->GetSimulation().SetCommentaryEnabled(settings.Has(ProfileSettings::kCommentary) && haveCommentary);
}
