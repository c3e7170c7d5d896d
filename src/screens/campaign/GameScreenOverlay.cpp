#include "screens/campaign/GameScreenOverlay.h"

#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "screens/campaign/HudPlane.h"
#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"
#include "sound/FenkSound.h"
#include "ui/Screen.h"
#include "ui/ScreenManager.h"
#include "ui/Widget.h"
#include "ui/movie/CinematicMovies.h"

using Sim::UILabelKind;

namespace
{

constexpr float kShortestTip = 0.01f;
/// The error box starts again when its text would fill this much more than the box.
constexpr float kErrorOverflow = 1.1f;

LocalGame* RunningGame()
{
    return cAppFlow::Exists() ? cAppFlow::Instance().GetGame() : nullptr;
}

} // namespace

GameScreenOverlay::GameScreenOverlay(UI::cScreenManager& manager) : UI::Form(manager)
{
    if (UI::Screen* screen = LoadScreen(kLayout))
        screen->SetModal(false);
    HudTitles::Bind(*this, titles);
    if (BindWidget(simErr, "simErr"))
        simErr.BindChild(errBody, "errBody");
    BindWidget(captionTxt, "captionTxt");
    HudTip::Bind(*this, tip);
    letterbox.Bind(*this);
}

void GameScreenOverlay::OnActivated()
{
    captionTxt.SetColour(UI::kOpaqueWhite);
    letterbox.Hide();
}

void GameScreenOverlay::Update(float frameTime)
{
    const float dt = FrameSeconds(frameTime);
    AnimateLetterbox(dt);
    UpdateCaption();
    HudTip::Update(tip, dt);
    HudTitles::Update(dt, titles);
}

void GameScreenOverlay::AnimateLetterbox(float dt)
{
    if (letterbox.IsShown())
        letterbox.Update(dt);
}

void GameScreenOverlay::UpdateCaption() const
{
    const FenkSound* sound = FenkSound::Exists() ? &FenkSound::Instance() : nullptr;
    const bool captionsOn = GetManager().GetSettings().subtitles && sound && !sound->IsVoicePaused();
    const LocString caption = captionsOn ? sound->GetCurrentCaption() : LocString();
    const bool shown = caption.Id() != sTextId{};
    if (shown)
        captionTxt.SetText(caption);
    captionTxt.SetVisible(shown);
}

void GameScreenOverlay::OnExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (const auto* slide = event.As<Sim::cLetterBoxEvent>())
        letterbox.Slide(slide->activate, slide->timeToTake);
    else if (const auto* error = event.As<Sim::cSimErrorEvent>())
        OnSimError(*error);
    else if (const auto* label = event.As<Sim::cUILabelEvent>())
        OnUILabel(*label);
}

void GameScreenOverlay::OnSimError(const Sim::cSimErrorEvent& event)
{
    if (event.kind == Sim::cSimErrorEvent::kStateLoop)
        HaltLocalGame(true);
    simErr.SetVisible(true);
    SetVisible(true);
    if (errBody.GetTextExtent().y * kErrorOverflow > errBody.GetSize().y)
        errBody.SetText(LocString());
    errBody.SetText(LocString::Printf(L"%ls%ls", errBody.GetText(), LocString::FromText(event.text.c_str())));
}

void GameScreenOverlay::OnUILabel(const Sim::cUILabelEvent& event)
{
    switch (event.kind)
    {
    case UILabelKind::Title:
        return HudTitles::Show(event.duration, event.fadeTime, event.text, event.text2, titles);
    case UILabelKind::Tip:
        if (!event.text.IsEmpty() && event.duration >= kShortestTip)
            return HudTip::Show(tip, event.text, event.image, event.duration);
        return HudTip::Hide(tip);
    case UILabelKind::ShowTips:
        tip.enabled = true;
        return;
    case UILabelKind::HideTips:
        tip.enabled = false;
        return HudTip::Hide(tip);
    case UILabelKind::ColouredTitle:
        return captionTxt.SetColour(event.colour);
    default:
        return;
    }
}

bool GameScreenOverlay::IsErrorDismissal(const Input::sInputEvent& event)
{
    return (event.kind == Input::EventKind::KeyRelease && Input::KeyId(event.key) == Input::KeyId::Escape) ||
           (event.kind == Input::EventKind::PadRelease && Platform::PadKey(event.key) == Platform::PadKey::Start);
}

bool GameScreenOverlay::OnRawInput(const Input::sInputEvent& event)
{
    if (!simErr.IsVisible() || !IsErrorDismissal(event))
        return false;
    simErr.SetVisible(false);
    HaltLocalGame(false);
    return true;
}

/// Only a game played at this machine halts: a networked one must keep up with its peers.
void GameScreenOverlay::HaltLocalGame(bool halted)
{
    if (LocalGame* game = RunningGame())
        game->SetHalted(halted);
}

std::unique_ptr<Presentation::Movie> GameScreenOverlay::CreateMovie(const std::string& name,
                                                                    const Presentation::MovieWidget& widget)
{
    UI::Screen* screen = GetScreen();
    return screen ? cScreenMovie::Create(*screen, name, widget) : nullptr;
}

void GameScreenOverlay::Reset()
{
    letterbox.Hide();
    HudTip::Hide(tip);
    HudTitles::Hide(titles);
}
