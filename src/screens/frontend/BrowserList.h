#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/ScrollList.h"

#include <cstdint>
#include <functional>

namespace UI
{
class Form;
}

/// The list of the commentary and scrolls browsers: its arrows, the pointer zones that scroll it while the pointer
/// rests on them, the wheel, and the button that Right moves the focus to. A selection of none is never stepped.
class BrowserList
{
public:
    static constexpr std::int32_t kStepPause = 6; ///< Updates between two steps while the pointer rests on a zone.

    void Bind(const UI::Form& form);

    std::int32_t Selection() const;
    bool HasRow() const { return Selection() >= 0; }
    std::int32_t RowCount() const { return std::int32_t(list.GetItemCount()); }
    bool HasFocus() const { return list.HasFocus(); }

    void Update();
    void ScrollUp();
    void ScrollDown();
    void RefreshArrows() const;
    /// Steers the auto-scroll by where the pointer is; never handles the move.
    void OnPointerMove(const Input::sInputEvent& event);
    /// True when it handled the wheel.
    bool OnWheel(const Input::sInputEvent& event);
    /// A press or repeat of Right: the focus goes to the return button.
    bool OnNavigateRight();
    void ResetAutoScroll() { direction = 0; }

    UI::ScrollList list;
    UI::Button* returnButton = nullptr;

private:
    static bool IsPointInWidget(const UI::Widget& widget, Vect2 point);
    void Step(std::int32_t by);

    UI::Image arrowUpImg;
    UI::Image arrowDownImg;
    UI::Button mouseScrollUpBtn;
    UI::Button mouseScrollDownBtn;
    std::int32_t direction = 0;
    std::int32_t pause = 0;
};

/// The pad's A and B and the keyboard's cancel and accept, as both browsers take them: A acts on the primary button
/// (more, play), B goes back.
struct sBrowserKeys
{
    UI::Button& primary;
    UI::Button& back;
    std::function<void()> onPrimary;
    std::function<void()> close;
};

/// True when the event was handled.
bool HandleBrowserInput(BrowserList& browser, const sBrowserKeys& keys, const Input::sInputEvent& event);
