#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "screens/campaign/LoadoutScreen.h"

using Platform::PadKey;

void LoadoutScreen::MoveFocus(const UI::Widget& widget) const
{
    widget.PlaySound("navigate"_hash);
    widget.SetFocus();
}

bool LoadoutScreen::RememberedHasFocus() const
{
    return remembered && remembered->HasFocus();
}

bool LoadoutScreen::OnRawInput(const Input::sInputEvent& event)
{
    const bool pressOrRepeat = Input::IsPressEvent(event) || Input::IsRepeatEvent(event);
    if (RememberedHasFocus() && pressOrRepeat && Input::IsNavigateUp(event))
    {
        if (UI::ScrollList* list = CurrentList())
            MoveFocus(*list);
        return true;
    }
    if (Input::IsKeyboardEvent(event))
        return OnKeyboardInput(event);
    if (Input::IsControllerEvent(event))
        return OnPadInput(event);
    return false;
}

/// Down from the list goes to a button of the step: back, details, then next.
bool LoadoutScreen::OnKeyboardInput(const Input::sInputEvent& event)
{
    const bool pressOrRepeat = Input::IsPressEvent(event) || Input::IsRepeatEvent(event);
    if (pressOrRepeat && Input::IsNavigateDown(event))
    {
        if (!remembered)
            remembered = currentStep == 0 ? &backBtn : currentStep == 1 ? &detailsBtn : &nextBtn;
        if (!remembered->IsBound() || !remembered->IsVisible())
            remembered = &nextBtn;
        MoveFocus(*remembered);
        return true;
    }
    if (Input::IsCancelReleased(event))
    {
        if (backBtn.Get())
            backBtn.Get()->PlayClickSound(true);
        OnBack();
        return true;
    }
    return false;
}

bool LoadoutScreen::OnPadInput(const Input::sInputEvent& event)
{
    switch (PadKey(event.key))
    {
    case PadKey::A:
        return OnPadKey(event, nextBtn, true, [&] { OnNext(event); });
    case PadKey::B:
        return OnPadKey(event, backBtn, true, [&] { OnBack(); });
    case PadKey::Y:
        return OnPadKey(event, detailsBtn, detailsBtn.IsVisible(), [&] { OnDetails(); });
    case PadKey::Start:
        return !RememberedHasFocus();
    default:
        return false;
    }
}

bool LoadoutScreen::OnPadKey(const Input::sInputEvent& event, UI::Button& button, bool allowed,
                             const std::function<void()>& act)
{
    UI::ScrollList* list = CurrentList();
    if (Input::IsReleaseEvent(event))
    {
        if (allowed && list && list->HasFocus())
        {
            if (UI::DuloButton* instance = button.Get())
                instance->PlayClickSound(&button == &backBtn);
            act();
        }
    }
    else if (Input::IsPressEvent(event))
    {
        if (button.HasFocus() && list)
            list->SetFocus();
        else if (RememberedHasFocus() && allowed)
            MoveFocus(button);
    }
    return true;
}
