#include "screens/campaign/GameScreen.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "presentation/cinematics/Choreographer.h"
#include "profile/ProfileManager.h"
#include "profile/net/Network.h"
#include "screens/campaign/GameScreenOverlay.h"
#include "screens/campaign/HudPlane.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/hud/HudFloaterLabel.h"
#include "screens/frontend/CommentaryScreen.h"
#include "screens/frontend/PauseDialog.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/UnlockAcquiredScreen.h"
#include "screens/frontend/map/MapDialog.h"
#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/core/SimEventManager.h"
#include "sim/core/Simulation.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"

using Input::GameControl;

/// How the level's cinematics reach the screen while it is their stage.
class cGameScreen::CinematicImpl final : public Presentation::CinematicInterface
{
public:
    CinematicImpl(GameScreenOverlay& overlay, cGameScreen& screen) : overlay(overlay), screen(screen) {}

    /// Movies play on the overlay's screen.
    Presentation::OverlayScreen* GetOverlayScreen() override { return overlay.GetScreen() ? &overlay : nullptr; }
    Presentation::GameScreen* GetGameScreen() override { return screen.GetScreen() ? &screen : nullptr; }
    void SetLetterbox(bool shown) override { shown ? overlay.ShowLetterbox() : overlay.HideLetterbox(); }
    Sim::cSimulation* GetSimulation() override
    {
        LocalGame* game = cGameScreen::GetGame();
        return game ? &game->GetSimulation() : nullptr;
    }

private:
    GameScreenOverlay& overlay;
    cGameScreen& screen;
};

cGameScreen::cGameScreen(cUIHost& uiHost, std::string_view layout)
    : UI::Form(uiHost.GetManager()), host(uiHost), skipMovie(uiHost, true)
{
    LoadScreen(layout);
    skipMovie.SetAnswerCallback([this](std::int32_t answer) { OnSkipMovieAnswer(answer); });
    mapDialog = std::make_unique<MapDialog>(uiHost, *this);
    overlay = std::make_unique<GameScreenOverlay>(uiHost.GetManager());
    shop = std::make_unique<ShopScreen>(uiHost);
    pause = std::make_unique<PauseDialog>(uiHost, this);
    unlockNotice = std::make_unique<UnlockAcquiredScreen>(uiHost);
    unlockNotice->owner = this;
    commentaryPopup = std::make_unique<CommentaryScreen>(uiHost);
    commentaryPopup->owner = this;
    cinematics = std::make_unique<CinematicImpl>(*overlay, *this);
}

// A screen that goes while it is still registered takes its registrations with it.
cGameScreen::~cGameScreen()
{
    ListenToSimulation(false);
    if (listenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
    if (Presentation::Choreographer* choreographer = GetChoreographer(); choreographer && isStage)
        choreographer->SetStage(nullptr);
    ClearWorldLabels();
}

LocalGame* cGameScreen::GetGame()
{
    return cAppFlow::Exists() ? cAppFlow::Instance().GetGame() : nullptr;
}

std::int32_t cGameScreen::GetInputUser()
{
    const LocalGame* game = GetGame();
    return game ? game->GetStartParams().player.user : -1;
}

bool cGameScreen::HasFinished(const LocalGame& game)
{
    const std::int32_t code = game.GetEndCode();
    return code >= 1 && code <= 3;
}

Presentation::Choreographer* cGameScreen::GetChoreographer()
{
    return Presentation::Choreographer::Exists() ? &Presentation::Choreographer::Instance() : nullptr;
}

void cGameScreen::OnActivated()
{
    if (Presentation::Choreographer* choreographer = GetChoreographer())
        choreographer->SetStage(cinematics.get());
    isStage = true;
    overlay->SetController(GetController());
    GetManager().ActivateForm(overlay->GetScreenId());
    listenerId =
        cAppFlow::Instance().GetMessageBus().AddListener([this](const sMessage& message) { OnAppMessage(message); });
    if (FenkSound::Exists())
        FenkSound::Instance().StopMusic();
    ListenToSimulation(true);
    RefreshSettings();
    ResetHud();
    PostViewRect({0.0f, 0.0f}, kHudPlaneSize);
}

void cGameScreen::OnDeactivated()
{
    if (ProfileManager::Exists())
        ProfileManager::Instance().FlushPendingSaves(false);
    ListenToSimulation(false);
    if (listenerId != 0)
        cAppFlow::Instance().GetMessageBus().RemoveListener(std::exchange(listenerId, 0));
    GetManager().DeactivateForm(overlay->GetScreenId());
    if (Presentation::Choreographer* choreographer = GetChoreographer())
    {
        choreographer->StopAll();
        choreographer->SetStage(nullptr);
    }
    isStage = false;
    if (FenkSound::Exists())
        FenkSound::Instance().StopAll();
}

void cGameScreen::ListenToSimulation(bool listen)
{
    LocalGame* game = GetGame();
    if (!game || listen == listeningToSimulation)
        return;
    Sim::cSimEventManager& events = game->GetSimulation().GetEvents();
    if (listen)
        events.AddListener<&cGameScreen::OnSimEvent>(*this);
    else
        events.RemoveListener(this);
    listeningToSimulation = listen;
}

void cGameScreen::RefreshSettings()
{
    ProfileSettings settings;
    if (ProfileManager::Exists() && ProfileManager::Instance().GetSettings(settings))
        SetHudFlags(settings);
}

void cGameScreen::Update(float frameTime)
{
    const float dt = FrameSeconds(frameTime);
    StepFade(dt);
    if (Presentation::Choreographer* choreographer = GetChoreographer())
        choreographer->Update(dt);
    CheckNetworkAndContent();
}

/// A game played here has no network session to end; a changed set of installed content ends the level.
void cGameScreen::CheckNetworkAndContent() const
{
    if (!cAppFlow::Exists() || cAppFlow::Instance().GetState() != AppState::Playing)
        return;
    const bool networkIdle =
        !Net::Network::Exists() || Net::Network::Instance().GetCore().GetState() == Net::CoreState::Idle;
    if (cAppFlow::Instance().HasContentChanged() && networkIdle)
        cAppFlow::Instance().RequestEndLevel();
}

bool cGameScreen::OnRawInput(const Input::sInputEvent& event)
{
    const GameControl control = host.GetInput().GetControlForInputEvent(event);
    const bool fromInputUser = event.user == GetInputUser();
    if (control != GameControl::None && !fromInputUser)
        return false;
    if (Input::IsReleaseEvent(event) && control == GameControl::Map)
    {
        OpenMap(event.user, std::int32_t(event.slot));
        return true;
    }
    if (Input::IsReleaseEvent(event) && control == GameControl::Pause && !IsSkippablePlaying())
    {
        OpenPause(event.user, std::int32_t(event.slot));
        return true;
    }
    if (fromInputUser && IsSkippablePlaying())
        return skipMovie.OfferInput(event);
    return false;
}

bool cGameScreen::IsSkippablePlaying() const
{
    const Presentation::Choreographer* choreographer = GetChoreographer();
    return choreographer && choreographer->IsPlaying() && choreographer->CanSkipAll();
}

void cGameScreen::SetPaused(bool paused)
{
    Presentation::Choreographer* choreographer = GetChoreographer();
    if (choreographer && choreographer->IsPlaying())
        choreographer->SetPaused(paused);
    if (LocalGame* game = GetGame())
    {
        game->Pause(paused);
        host.GetInput().ForgetPresses();
    }
    host.GetInput().SetRumblePaused(paused);
}

void cGameScreen::OnSkipMovieAnswer(std::int32_t answer)
{
    Presentation::Choreographer* choreographer = GetChoreographer();
    if (!choreographer)
        return;
    if (answer == SkipMovieDialog::kQuestionOpened || answer == SkipMovieDialog::kContinue)
        return choreographer->SetPaused(answer == SkipMovieDialog::kQuestionOpened);
    host.GetInput().ForgetPresses();
    choreographer->Skip();
}

void cGameScreen::StopAll()
{
    if (Presentation::Choreographer* choreographer = GetChoreographer())
        choreographer->StopAll();
    if (FenkSound::Exists())
        FenkSound::Instance().StopAll();
    host.GetInput().StopAllRumble();
    overlay->Reset();
    CheckGameOver();
    AwardEarnedTrophiesAgain();
}
