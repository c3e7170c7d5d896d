#include "screens/frontend/ModalDialog.h"

#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "screens/frontend/UIHost.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"

using Input::EventKind;
using Platform::PadKey;

ModalDialog::ModalDialog(cUIHost& host, const LocString& header, const LocString& body, std::int32_t kind)
    : UI::Form(host.GetManager())
{
    LoadScreen("ModalDialog.dulo");
    BindWidget(headerTxt, "headerTxt");
    BindWidget(bodyTxt, "bodyTxt");
    BindWidget(busyAnim, "busyAnim");
    for (UI::Button* affirmative : {&okBtn, &yesBtn})
        affirmative->onClick = [this](UI::Button&, const Input::sInputEvent&) { OnAffirmative(); };
    for (UI::Button* negative : {&cancelBtn, &noBtn, &abortBtn})
        negative->onClick = [this](UI::Button&, const Input::sInputEvent&) { OnNegative(); };
    BindWidget(okBtn, "okBtn");
    BindWidget(cancelBtn, "cancelBtn");
    BindWidget(yesBtn, "yesBtn");
    BindWidget(noBtn, "noBtn");
    BindWidget(abortBtn, "abortBtn");
    okPlace = okBtn.GetPosition();
    alonePlace = {(okPlace.x + cancelBtn.GetPosition().x) * 0.5f, okPlace.y};
    SetTexts(header, body);
    SetKind(kind);
}

void ModalDialog::SetKind(std::int32_t newKind)
{
    kind = newKind;
    okBtn.SetVisible(kind >= kOk && kind <= kOkCancelCancel);
    cancelBtn.SetVisible(kind == kOkCancel || kind == kOkCancelCancel);
    yesBtn.SetVisible(kind == kYesNo || kind == kYesNoNo);
    noBtn.SetVisible(kind == kYesNo || kind == kYesNoNo);
    abortBtn.SetVisible(kind == kBusyAbort);
    busyAnim.SetVisible(kind == kBusy || kind == kBusyAbort);
    if (UI::WidgetInstance* ok = okBtn.GetInstance(); ok && cancelBtn.IsBound())
        ok->SetPosition(kind == kOk ? alonePlace : okPlace);
}

void ModalDialog::SetTexts(const LocString& header, const LocString& body) const
{
    headerTxt.SetText(header);
    bodyTxt.SetText(body);
}

void ModalDialog::SetTimeout(float seconds)
{
    timeout = seconds;
    timeOpen = 0.0f;
}

void ModalDialog::OnActivated()
{
    result = 0;
    // A pad's next A must not answer a question that it has not yet looked at.
    UI::Button* focus = IsKeyboardDriven() ? DefaultButton() : nullptr;
    if (focus)
        focus->SetFocus();
    else if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
    timeOpen = 0.0f;
}

void ModalDialog::OnDeactivated()
{
    if (onClosed)
        onClosed(result);
}

void ModalDialog::Update(float dt)
{
    timeOpen += dt;
    if (timeout > 0.0f && timeOpen > timeout)
        Close(timeoutResult);
}

void ModalDialog::OnAffirmative()
{
    okBtn.PlaySound(confirmSound);
    Close(1);
}

void ModalDialog::OnNegative()
{
    Close(0);
}

void ModalDialog::Close(std::int32_t withResult)
{
    result = withResult;
    GetManager().DeactivateForm(GetScreenId());
}

UI::Button* ModalDialog::DefaultButton()
{
    switch (kind)
    {
    case kOk:
    case kOkCancel:
        return &okBtn;
    case kOkCancelCancel:
        return &cancelBtn;
    case kYesNo:
        return &yesBtn;
    case kYesNoNo:
        return &noBtn;
    case kBusyAbort:
        return &abortBtn;
    default:
        return nullptr;
    }
}

/// With nothing focused, a key picks the button to focus: the one towards its arrow, else the kind's default.
UI::Button* ModalDialog::ButtonForKey(const Input::sInputEvent& event)
{
    switch (kind)
    {
    case kOk:
        return &okBtn;
    case kOkCancel:
        return Input::IsNavigateRight(event) ? &cancelBtn : &okBtn;
    case kOkCancelCancel:
        return Input::IsNavigateLeft(event) ? &okBtn : &cancelBtn;
    case kYesNo:
        return Input::IsNavigateRight(event) ? &noBtn : &yesBtn;
    case kYesNoNo:
        return Input::IsNavigateLeft(event) ? &yesBtn : &noBtn;
    case kBusyAbort:
        return &abortBtn;
    default:
        return nullptr;
    }
}

bool ModalDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (Input::IsKeyboardEvent(event))
        return OnKeyboardInput(event);
    if (event.kind == EventKind::PadPress && HasFocusedWidget())
        return OnPadPress(event);
    return false;
}

bool ModalDialog::OnKeyboardInput(const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        const UI::Button* back = kind == kOkCancel || kind == kOkCancelCancel ? &cancelBtn
                                 : kind == kYesNo || kind == kYesNoNo         ? &noBtn
                                 : kind == kBusyAbort                         ? &abortBtn
                                                                              : nullptr;
        if (!back)
            return false;
        if (const UI::DuloButton* button = back->Get())
            button->PlayClickSound(false);
        Close(0);
        return true;
    }
    if (HasFocusedWidget())
        return false;
    const bool pressOrRepeat = event.kind != EventKind::KeyRelease;
    if (pressOrRepeat && (Input::IsAcceptInput(event) || Input::IsCancelInput(event)))
        return false;
    UI::Button* button = ButtonForKey(event);
    if (!button)
        return false;
    Focus(*button);
    return true;
}

bool ModalDialog::OnPadPress(const Input::sInputEvent& event)
{
    const bool okKinds = kind == kOkCancel || kind == kOkCancelCancel;
    const bool yesKinds = kind == kYesNo || kind == kYesNoNo;
    const bool busyKinds = kind == kBusy || kind == kBusyAbort;
    UI::Screen* screen = GetScreen();
    switch (PadKey(event.key))
    {
    case PadKey::A:
        if (kind == kOk)
            return screen->SetFocus(nullptr), false;
        if (okKinds || yesKinds)
            return FocusFirst(okKinds ? okBtn : yesBtn);
        return busyKinds;
    case PadKey::B:
        if (okKinds || yesKinds)
            return FocusFirst(okKinds ? cancelBtn : noBtn);
        if (kind == kBusyAbort)
            return screen->SetFocus(nullptr), false;
        return kind == kOk || kind == kBusy;
    default:
        return false;
    }
}

/// Focused already, the focus goes so that the button's own binding takes the press.
bool ModalDialog::FocusFirst(UI::Button& button)
{
    if (button.HasFocus())
    {
        GetScreen()->SetFocus(nullptr);
        return false;
    }
    Focus(button);
    return true;
}

bool ModalDialog::HasFocusedWidget() const
{
    const UI::Screen* screen = GetScreen();
    return screen && screen->GetFocus();
}

void ModalDialog::Focus(UI::Button& button)
{
    button.SetFocus();
    button.PlaySound("navigate"_hash);
}
