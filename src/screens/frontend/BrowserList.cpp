#include "screens/frontend/BrowserList.h"

#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"
#include "rendering/device/Display.h"
#include "ui/Form.h"
#include "ui/WidgetInstance.h"

#include <cmath>

using Input::EventKind;
using Platform::PadKey;

void BrowserList::Bind(const UI::Form& form)
{
    form.BindWidget(list, "list");
    form.BindWidget(arrowUpImg, "arrowUpImg");
    form.BindWidget(arrowDownImg, "arrowDownImg");
    form.BindWidget(mouseScrollUpBtn, "mouseScrollUpBtn");
    form.BindWidget(mouseScrollDownBtn, "mouseScrollDownBtn");
}

std::int32_t BrowserList::Selection() const
{
    const UI::DuloScrollList* instance = list.Get();
    return instance ? instance->GetSelection(UI::ItemContainer::kAnySlot) : UI::kNoIndex;
}

void BrowserList::Update()
{
    if (pause > 0)
        --pause;
    else if (direction == -1)
        ScrollUp();
    else if (direction == 1)
        ScrollDown();
    else
        pause = 0;
}

void BrowserList::ScrollUp()
{
    if (list.IsBound() && Selection() > 0)
        Step(-1);
}

void BrowserList::ScrollDown()
{
    if (HasRow() && Selection() < RowCount() - 1)
        Step(1);
}

void BrowserList::Step(std::int32_t by)
{
    list.PlaySound("navigate"_hash);
    list.SetSelectedIndex(Selection() + by);
    pause = kStepPause;
}

void BrowserList::RefreshArrows() const
{
    const UI::DuloScrollList* instance = list.Get();
    const int first = instance ? instance->GetScrollState().first : 0;
    const int shown = instance ? instance->GetScrollState().shownRows : 0;
    arrowDownImg.SetVisible(first + shown < RowCount());
    arrowUpImg.SetVisible(first != 0);
}

bool BrowserList::IsPointInWidget(const UI::Widget& widget, Vect2 point)
{
    if (!widget.IsBound())
        return false;
    const Vect2 centre = widget.GetAbsolutePosition();
    const Vect2 half(std::fabs(widget.GetSize().x * 0.5f), std::fabs(widget.GetSize().y * 0.5f));
    return std::fabs(point.x - centre.x) <= half.x && std::fabs(point.y - centre.y) <= half.y;
}

void BrowserList::OnPointerMove(const Input::sInputEvent& event)
{
    const Vect2 point = FGraphics::WindowToViewport(event.pointerX, event.pointerY);
    if (IsPointInWidget(mouseScrollUpBtn, point))
        direction = -1;
    else if (IsPointInWidget(mouseScrollDownBtn, point))
        direction = 1;
    else
        return void(direction = 0);
    if (list.HasFocus())
        return;
    list.PlaySound("navigate"_hash);
    list.SetFocus();
    pause = kStepPause;
}

bool BrowserList::OnWheel(const Input::sInputEvent& event)
{
    if (!list.HasFocus())
        return false;
    if (event.key == Input::kWheelUp)
        ScrollUp();
    else if (event.key == Input::kWheelDown)
        ScrollDown();
    return true;
}

bool BrowserList::OnNavigateRight()
{
    if (!returnButton || returnButton->HasFocus())
        return false;
    returnButton->PlaySound("navigate"_hash);
    returnButton->SetFocus();
    return true;
}

namespace
{

void PlayClick(const UI::Button& button)
{
    if (const UI::DuloButton* instance = button.Get())
        instance->PlayClickSound(false);
}

void Focus(UI::Button& button)
{
    button.PlaySound("navigate"_hash);
    button.SetFocus();
}

/// A release while the list has the focus acts; a press on the button hands the focus back to the list; a press
/// elsewhere focuses the button. Every event of the key is taken.
bool OnFaceButton(BrowserList& browser, UI::Button& button, const std::function<void()>& act,
                  const Input::sInputEvent& event)
{
    if (event.kind == EventKind::PadRelease && browser.HasFocus())
        act();
    else if (event.kind == EventKind::PadPress && button.HasFocus())
        browser.list.SetFocus();
    else if (event.kind == EventKind::PadPress && !browser.HasFocus())
        Focus(button);
    return true;
}

bool OnPad(BrowserList& browser, const sBrowserKeys& keys, const Input::sInputEvent& event)
{
    const auto primary = [&] {
        if (!browser.HasRow())
            return;
        PlayClick(keys.primary);
        keys.onPrimary();
    };
    const auto back = [&] {
        PlayClick(keys.back);
        keys.close();
    };
    switch (PadKey(event.key))
    {
    case PadKey::A:
        return OnFaceButton(browser, keys.primary, primary, event);
    case PadKey::B:
        return OnFaceButton(browser, keys.back, back, event);
    case PadKey::Start:
        return browser.HasFocus();
    default:
        return false;
    }
}

bool OnKeyboard(BrowserList& browser, const sBrowserKeys& keys, const Input::sInputEvent& event)
{
    if (Input::IsCancelReleased(event))
    {
        PlayClick(keys.back);
        keys.close();
        return true;
    }
    if (Input::IsAcceptReleased(event) && browser.HasFocus() && browser.HasRow())
    {
        PlayClick(keys.primary);
        keys.onPrimary();
        return true;
    }
    if (event.kind != EventKind::KeyRelease && Input::IsNavigateRight(event))
        return browser.OnNavigateRight();
    return false;
}

} // namespace

bool HandleBrowserInput(BrowserList& browser, const sBrowserKeys& keys, const Input::sInputEvent& event)
{
    if (Input::IsKeyboardEvent(event))
        return OnKeyboard(browser, keys, event);
    if (Input::IsControllerEvent(event))
        return OnPad(browser, keys, event);
    if (event.kind == EventKind::PointerMove)
        browser.OnPointerMove(event);
    if (event.kind == EventKind::Wheel)
        return browser.OnWheel(event);
    return false;
}
