#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "ui/Screen.h"
#include "ui/ScreenManager.h"

using Input::EventKind;
using Platform::PadKey;

namespace
{

bool IsKeyKind(EventKind kind)
{
    return kind == EventKind::KeyPress || kind == EventKind::KeyRelease || kind == EventKind::KeyRepeat;
}

bool IsPadKind(EventKind kind)
{
    return kind == EventKind::PadPress || kind == EventKind::PadRelease || kind == EventKind::PadRepeat;
}

bool IsNavigationKind(EventKind kind)
{
    return kind == EventKind::PadPress || kind == EventKind::PadRepeat || kind == EventKind::KeyPress ||
           kind == EventKind::KeyRepeat || kind == EventKind::PointerPress;
}

} // namespace

bool LevelSelectScreen::HasFocusedInstance() const
{
    const UI::Screen* screen = GetScreen();
    return screen && screen->GetFocus();
}

bool LevelSelectScreen::IsFocused(const UI::Button& button) const
{
    return button.IsBound() && button.HasFocus();
}

bool LevelSelectScreen::FocusWithSound(const UI::Button& button) const
{
    button.SetFocus();
    button.PlaySound("navigate"_hash);
    return true;
}

bool LevelSelectScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (IsKeyKind(event.kind))
        return OnKeyInput(event);
    if (IsPadKind(event.kind))
    {
        bool handled = false;
        if (OnPadInput(event, handled))
            return handled;
    }
    return HasFocusedInstance() ? Navigate(event) : selector.HandleInput(event);
}

bool LevelSelectScreen::OnKeyInput(const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        if (UI::DuloButton* back = backBtn.Get())
            back->PlayClickSound(false);
        GetManager().DeactivateForm(GetScreenId());
        return true;
    }
    if (HasFocusedInstance())
        return Navigate(event);
    if (Input::IsAcceptReleased(event))
        return FocusWithSound(selectBtn);
    if (Input::IsCancelInput(event) || Input::IsAcceptInput(event))
        return selector.HandleInput(event);
    return FocusWithSound(selectBtn);
}

/// True when the pad event is settled here, with `handled` its answer; false lets it go on.
bool LevelSelectScreen::OnPadInput(const Input::sInputEvent& event, bool& handled)
{
    const auto key = PadKey(event.key);
    if (event.kind == EventKind::PadRelease && (key == PadKey::LeftTrigger || key == PadKey::RightTrigger))
    {
        key == PadKey::LeftTrigger ? PrevCampaign() : NextCampaign();
        return handled = true;
    }
    if (event.kind != EventKind::PadPress)
        return false;
    if (!HasFocusedInstance())
        return handled = selector.HandleInput(event), true;
    const std::array<std::pair<PadKey, UI::Button*>, 4> footer{
        {{PadKey::A, &selectBtn}, {PadKey::B, &backBtn}, {PadKey::X, &leaderboardBtn}, {PadKey::Y, &restartBtn}}};
    for (const auto& [face, button] : footer)
    {
        if (face != key)
            continue;
        const bool mayHide = face == PadKey::X || face == PadKey::Y;
        if (mayHide && !button->IsVisible())
            return false;
        if (!IsFocused(*button))
            return handled = FocusWithSound(*button), true;
        GetScreen()->SetFocus(nullptr);
        return handled = false, true;
    }
    return false;
}

bool LevelSelectScreen::Navigate(const Input::sInputEvent& event)
{
    if (!IsNavigationKind(event.kind))
        return selector.HandleInput(event);
    if (Input::IsNavigateLeft(event))
    {
        if (IsFocused(selectBtn))
        {
            if (leaderboardBtn.IsVisible())
                return false;
            return restartBtn.IsVisible() ? FocusWithSound(restartBtn) : selector.HandleInput(event);
        }
        if (IsFocused(backBtn))
        {
            if (restartBtn.IsVisible())
                return false;
            return leaderboardBtn.IsVisible() ? FocusWithSound(leaderboardBtn) : selector.HandleInput(event);
        }
        return selector.HandleInput(event);
    }
    if (Input::IsNavigateRight(event))
        return IsFocused(selectBtn) || IsFocused(backBtn) ? selector.HandleInput(event) : FocusWithSound(selectBtn);
    return selector.HandleInput(event);
}
