// How the controls screen takes input: a key for the slot that waits for one, the keyboard's and the pad's moves
// between the slots and the footer.
#include "screens/frontend/ControlsScreen.h"

#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "ui/Screen.h"

using Input::EventKind;
using Platform::PadKey;

namespace
{

bool IsPressOrRepeat(const Input::sInputEvent& event)
{
    return Input::IsPressEvent(event) || Input::IsRepeatEvent(event);
}

} // namespace

bool ControlsScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (saving)
        return true;
    if (captureSlot != kNoCapture)
        return HandleCaptureInput(event);
    if (Input::IsControllerEvent(event))
        return HandlePadInput(event);
    if (Input::IsKeyboardEvent(event))
        return HandleKeyboardInput(event);
    return false;
}

bool ControlsScreen::HandleCaptureInput(const Input::sInputEvent& event)
{
    if (!Input::IsReleaseEvent(event))
        return true;
    if (!Input::IsKeyboardEvent(event))
    {
        PlaySound("navigate_fail"_hash);
        return true;
    }
    const Input::KeyId key = Input::IsCancelInput(event) ? Input::KeyId::None : Input::KeyId(event.key);
    const auto slot = std::size_t(captureSlot);
    if (!ApplyKey(slot, key))
    {
        PlaySound("navigate_fail"_hash);
        return true;
    }
    PlaySound(key == Input::KeyId::None ? "submenu_back"_hash : "buttonclick"_hash);
    UpdateSlotLabels();
    slots[slot].button.SetColour(Colour32{255, 255, 255, 255});
    captureSlot = kNoCapture;
    return true;
}

bool ControlsScreen::HandleKeyboardInput(const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        if (const UI::DuloButton* button = cancelBtn.Get())
            button->PlayClickSound(false);
        OnCancel(event);
        return true;
    }
    if (!GetScreen()->GetFocus())
    {
        FocusKeyboardOrFooter();
        PlaySound("navigate"_hash);
        return true;
    }
    return IsPressOrRepeat(event) && HandleKeyboardMove(event);
}

void ControlsScreen::FocusKeyboardOrFooter()
{
    if (keyboardGroup.IsVisible())
        slots[0].button.SetFocus();
    else
        FocusFooter();
}

bool ControlsScreen::FocusPrevOrNext() const
{
    if (prevBtn.IsEnabled())
        prevBtn.SetFocus();
    else if (nextBtn.IsEnabled())
        nextBtn.SetFocus();
    else
        return false;
    return true;
}

bool ControlsScreen::HandleKeyboardMove(const Input::sInputEvent& event)
{
    bool moved = false;
    if (Input::IsNavigateDown(event) && slots.back().button.HasFocus())
        FocusFooter(), moved = true;
    else if (Input::IsNavigateDown(event) && (prevBtn.HasFocus() || nextBtn.HasFocus()))
        FocusKeyboardOrFooter(), moved = true;
    else if (Input::IsNavigateUp(event) && slots.front().button.HasFocus())
        moved = FocusPrevOrNext();
    else if (Input::IsNavigateUp(event) && rememberedFooter->HasFocus())
    {
        if (keyboardGroup.IsVisible())
            slots.back().button.SetFocus(), moved = true;
        else
            moved = FocusPrevOrNext();
    }
    if (moved)
        PlaySound("navigate"_hash);
    return moved;
}

bool ControlsScreen::IsOnFooterOrPage() const
{
    return rememberedFooter->HasFocus() || prevBtn.HasFocus() || nextBtn.HasFocus();
}

bool ControlsScreen::HandlePadInput(const Input::sInputEvent& event)
{
    if (!GetScreen()->GetFocus())
        return false;
    if (PadKey(event.key) == PadKey::Start && !IsOnFooterOrPage())
    {
        if (Input::IsReleaseEvent(event))
            PlaySound("navigate"_hash);
        return true;
    }
    if (IsPressOrRepeat(event) && Input::IsNavigateDown(event))
        return (prevBtn.HasFocus() || nextBtn.HasFocus()) && HandleKeyboardMove(event);
    if (IsPressOrRepeat(event) && Input::IsNavigateUp(event))
        return rememberedFooter->HasFocus() && HandleKeyboardMove(event);
    return event.kind == EventKind::PadPress && HandlePadFaceButton(event);
}

bool ControlsScreen::HandlePadFaceButton(const Input::sInputEvent& event)
{
    switch (PadKey(event.key))
    {
    case PadKey::A:
        if (!acceptBtn.HasFocus() && !acceptBtn.IsEnabled())
            return true;
        return PressFooterButton(acceptBtn);
    case PadKey::B:
        return PressFooterButton(cancelBtn);
    case PadKey::X:
        return revertBtn.IsEnabled() && PressFooterButton(revertBtn);
    case PadKey::LeftTrigger:
    case PadKey::RightTrigger:
        if (!(PadKey(event.key) == PadKey::LeftTrigger ? prevBtn : nextBtn).IsEnabled())
            return false;
        GetScreen()->SetFocus(nullptr);
        return false;
    default:
        return false;
    }
}

/// The first press moves the focus to the button; the second is left to the button itself.
bool ControlsScreen::PressFooterButton(UI::Button& button)
{
    if (button.HasFocus())
    {
        GetScreen()->SetFocus(nullptr);
        return false;
    }
    PlaySound("navigate"_hash);
    button.SetFocus();
    return true;
}
