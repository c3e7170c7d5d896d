#include "screens/campaign/CampaignGameScreen.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "profile/ProfileManager.h"
#include "profile/content/CommentaryManager.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/hud/HudShow.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/UIEvents.h"

namespace
{

constexpr cHashedString kTrackAlert{0xE5DAFDDA};
constexpr cHashedString kUntrackAlert{0x7CB23B58};
constexpr Vect2 kCaptionHome{0.5f, 0.107f};

} // namespace

cCampaignGameScreen::cCampaignGameScreen(cUIHost& host) : cGameScreen(host, kLayout)
{
    BindGroups();
}

cCampaignGameScreen::~cCampaignGameScreen()
{
    if (campaignListenerId != 0)
        GetHost().GetInput().GetMessageBus().RemoveListener(campaignListenerId);
}

void cCampaignGameScreen::BindGroups()
{
    alerts.Bind(*this);
    if (BindWidget(farsightBar, "farsightBar"))
        farsightBar.BindChild(farsightProgress, "progress");
}

void cCampaignGameScreen::OnActivated()
{
    ApplyInputDevice();
    campaignListenerId =
        GetHost().GetInput().GetMessageBus().AddListener([this](const sMessage& message) { OnAppMessage(message); });
    cGameScreen::OnActivated();
}

void cCampaignGameScreen::OnDeactivated()
{
    if (campaignListenerId != 0)
        GetHost().GetInput().GetMessageBus().RemoveListener(std::exchange(campaignListenerId, 0));
    cGameScreen::OnDeactivated();
}

/// The item prompts and the button map follow the devices plugged in.
void cCampaignGameScreen::ApplyInputDevice() {}

void cCampaignGameScreen::OnAppMessage(const sMessage& message)
{
    if (message.type == MessageType::ContentAdded || message.type == MessageType::ContentRemoved)
        RefreshCommentarySwitch();
    else if (message.type == MessageType::ControllersChanged)
        ApplyInputDevice();
}

bool cCampaignGameScreen::OnRawInput(const Input::sInputEvent& event)
{
    return cGameScreen::OnRawInput(event);
}

void cCampaignGameScreen::StopAll()
{
    alerts.ClearTracked();
    cGameScreen::StopAll();
}

void cCampaignGameScreen::UpdateHud(float /*dt*/, const Sim::sViewRect& view)
{
    const LocalGame* game = GetGame();
    if (!game)
        return;
    const Sim::cSimulation& simulation = game->GetSimulation();
    PlaceCaption();
    const Sim::cGameItem* player = simulation.GetPlayerItem(0);
    if (!player)
        return alerts.ClearMarkers();
    alerts.Collect(simulation, *player, view);
    UpdateFarsight(*player);
}

/// Captions rise clear of a scroll's notice while one is queued.
void cCampaignGameScreen::PlaceCaption() const
{
    HudShow::Place(GetOverlay().GetCaption(), kCaptionHome);
}

void cCampaignGameScreen::UpdateFarsight(const Sim::cGameItem& player)
{
    const Sim::cPlayerInventoryComponent* inventory = player.GetInventory();
    const float most = inventory ? inventory->GetMaxEnergy() : 0.0f;
    const float ratio = most > 0.0f ? inventory->GetEnergy() / most : 0.0f;
    HudShow::Show(farsightBar, ratio < 1.0f);
    if (ratio < 1.0f && farsightProgress.Get())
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
    SetVisible(true);
    FadeIn(0.0f);
    // Without a checkpoint to go back to, the level starts over.
    if (!QuickSave::PerformQuickRestore(*game))
        game->Start();
    ResetHud();
}

void cCampaignGameScreen::ResetHud() {}

void cCampaignGameScreen::OnSimEvent(const Sim::cSimEvent& event)
{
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
    cGameScreen::OnExternalEvent(event);
}

void cCampaignGameScreen::OnUILabel(const Sim::cUILabelEvent& /*event*/) {}

void cCampaignGameScreen::SetHudFlags(const ProfileSettings& settings)
{
    const LocalGame* game = GetGame();
    const bool tips = !settings.Has(ProfileSettings::kTipsHidden) && game && !game->GetSimulation().IsLevelModeSet();
    GetOverlay().GetTip().enabled = tips;
    if (!tips)
        HudTip::Hide(GetOverlay().GetTip());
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
