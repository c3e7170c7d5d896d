#include "input/InputEvent.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "rendering/device/Display.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "ui/Screen.h"

#include <array>

using Input::EventKind;
using Platform::PadKey;

namespace
{

/// Above this the pointer is over the results, below it over the buttons.
constexpr float kButtonBarTop = 0.23f;

bool IsUpPress(const Input::sInputEvent& event)
{
    const bool pad = event.kind == EventKind::PadPress || event.kind == EventKind::PadRepeat;
    const bool key = event.kind == EventKind::KeyPress || event.kind == EventKind::KeyRepeat;
    const auto padKey = PadKey(event.key);
    return (pad && (padKey == PadKey::DpadUp || padKey == PadKey::StickUp)) ||
           (key && Input::KeyId(event.key) == Input::KeyId::Up);
}

bool IsKeyKind(EventKind kind)
{
    return kind == EventKind::KeyPress || kind == EventKind::KeyRelease || kind == EventKind::KeyRepeat;
}

} // namespace

bool CampaignPostGameScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (IsUpPress(event) && (levelSelectBtn.HasFocus() || nextBtn.HasFocus()))
    {
        if (stage == 10)
            navArrows.SetVisible(true);
        goonGrid.PlaySound("navigate"_hash);
        GetScreen()->SetFocus(nullptr);
        return true;
    }
    switch (event.kind)
    {
    case EventKind::KeyRelease:
        if (!Input::IsCancelReleased(event))
            return false;
        if (UI::DuloButton* quit = quitBtn.Get())
            quit->PlayClickSound(false);
        OnQuitPressed(event);
        return true;
    case EventKind::PointerRelease:
        OnPointerRelease(event);
        return false;
    case EventKind::PointerMove:
        if (FGraphics::WindowToViewport(event.pointerX, event.pointerY).y > kButtonBarTop && HasFocusedInstance())
            Defocus();
        return false;
    case EventKind::PadPress:
    case EventKind::PadRepeat:
    case EventKind::KeyPress:
    case EventKind::KeyRepeat:
        return HasFocusedInstance() ? OnFocusedPadPress(event) : OnUnfocusedKey(event);
    default:
        return false;
    }
}

/// With a button focused only the pad's face buttons count: a second press on the focused one is the widgets'.
bool CampaignPostGameScreen::OnFocusedPadPress(const Input::sInputEvent& event)
{
    if (event.kind != EventKind::PadPress)
        return false;
    const std::array<std::pair<PadKey, UI::Button*>, 3> faces{
        {{PadKey::A, &nextBtn}, {PadKey::B, &quitBtn}, {PadKey::X, &levelSelectBtn}}};
    for (const auto& [face, button] : faces)
    {
        if (PadKey(event.key) != face)
            continue;
        if (!button->HasFocus())
            return FocusWithSound(*button);
        if (face == PadKey::B)
            lastFocused = &nextBtn;
        Defocus();
        return false;
    }
    return false;
}

bool CampaignPostGameScreen::OnUnfocusedKey(const Input::sInputEvent& event)
{
    if (!IsKeyKind(event.kind))
        return false;
    if (Input::IsNavigateDown(event))
        return FocusWithSound(*lastFocused);
    if (Input::IsNavigateLeft(event) || Input::IsNavigateRight(event))
    {
        ToggleView();
        return true;
    }
    return false;
}

void CampaignPostGameScreen::OnPointerRelease(const Input::sInputEvent& event)
{
    if (navArrows.IsVisible() && IsOverLeftArrow(FGraphics::WindowToViewport(event.pointerX, event.pointerY)))
        ToggleView();
}

/// Edges included.
bool CampaignPostGameScreen::IsOverLeftArrow(Vect2 point) const
{
    if (!arrowLeft.IsBound())
        return false;
    const Vect2 centre = arrowLeft.GetAbsolutePosition();
    const Vect2 half = arrowLeft.GetSize() * 0.5f;
    return point.x >= centre.x - half.x && point.x <= centre.x + half.x && point.y >= centre.y - half.y &&
           point.y <= centre.y + half.y;
}

bool CampaignPostGameScreen::HasFocusedInstance() const
{
    const UI::Screen* screen = GetScreen();
    return screen && screen->GetFocus();
}

void CampaignPostGameScreen::Defocus()
{
    if (stage == 10)
        navArrows.SetVisible(true);
    if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
}

bool CampaignPostGameScreen::FocusWithSound(UI::Button& button) const
{
    button.SetFocus();
    button.PlaySound("navigate"_hash);
    return true;
}
