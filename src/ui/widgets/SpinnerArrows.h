#pragma once

#include "ui/PointerState.h"
#include "util/Colour.h"

#include <functional>

struct AnimContainer;

namespace UI
{

struct NavigationRecord;
class WidgetDrawContext;
class WidgetInstance;

/// What a spinner shows its value or selected label in while focused or disabled, whatever the tint.
inline constexpr Colour32 kSpinnerFocusedText{255, 0, 0, 255};
inline constexpr Colour32 kSpinnerDisabledText = Colour{0.5f, 0.5f, 0.5f, 1.0f}.ToBytes();

/// The left and right arrows of a spinner: the pointer on each, and their looks.
struct sSpinnerArrows
{
    /// What a pointer event did to the arrows.
    struct sClick
    {
        bool taken = false; ///< An arrow took the event.
        int step = 0;       ///< -1 for a click on the left arrow, 1 on the right one.
    };

    /// Only pointer events reach the arrows.
    sClick HandlePointer(WidgetInstance& spinner, const PartRegionList& parts, const sInputRecord& record);
    /// A spinner's whole input: a click on an arrow steps it even while unfocused; once focused, the left and right
    /// keys step it and the others navigate. `step` moves the spinner by -1 or 1.
    bool HandleInput(WidgetInstance& spinner, const PartRegionList& parts, const NavigationRecord& navigation,
                     const sInputRecord& record, const std::function<void(int)>& step);
    /// Forgets the arrows' presses, as cancelling the input does.
    void CancelPresses();
    /// The right arrow is the left one's frames, mirrored.
    void Draw(const WidgetInstance& spinner, const WidgetDrawContext& context, const AnimContainer& look,
              const PartRegionList& parts, bool leftAtLimit, bool rightAtLimit) const;
    void Reset();
    /// "disabled", "pressed", "active" or "inactive": the label each arrow's look plays.
    cHashedString LeftState(const WidgetInstance& spinner, bool atLimit) const;
    cHashedString RightState(const WidgetInstance& spinner, bool atLimit) const;

    PointerState left;
    PointerState right;
};

/// A spinner's key that steps it: -1 for a left key, 1 for a right one, 0 for any other event.
int SpinnerKeyStep(const Input::sInputEvent& event);

} // namespace UI
