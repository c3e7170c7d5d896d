#include "screens/frontend/NoticeKeys.h"

#include "ui/Form.h"
#include "ui/Screen.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/Button.h"

namespace
{

bool HasFocusedWidget(const UI::Form& form)
{
    const UI::Screen* screen = form.GetScreen();
    return screen && screen->GetFocus();
}

/// A press or repeat is taken with the release that closes.
bool OnJumpKey(const UI::Form& notice, const UI::Button& acceptBtn, const Input::sInputEvent& event)
{
    if (const UI::DuloButton* button = acceptBtn.Get(); button && Input::IsReleaseEvent(event))
    {
        button->PlayClickSound(false);
        notice.GetManager().DeactivateForm(notice.GetScreenId());
    }
    return true;
}

} // namespace

// An accept input on the focused button, and any key while something else has the focus, are the widgets'.
bool HandleNoticeKey(const UI::Form& notice, const UI::Button& acceptBtn, Input::GameControl control,
                     const Input::sInputEvent& event)
{
    if (!acceptBtn.IsVisible() || (acceptBtn.HasFocus() && Input::IsAcceptInput(event)))
        return false;
    if (control == Input::GameControl::Jump)
        return OnJumpKey(notice, acceptBtn, event);
    if (HasFocusedWidget(notice) || (!Input::IsReleaseEvent(event) && Input::IsAcceptInput(event)))
        return false;
    acceptBtn.PlaySound("navigate"_hash);
    acceptBtn.SetFocus();
    return true;
}
