#pragma once

#include "input/ControllerState.h"
#include "sim/core/Fwd.h"
#include "sim/stategraph/Control.h"
#include "util/Vect2.h"

#include <bitset>
#include <optional>

namespace Sim
{

/// What the pointer's buttons ask for in one tick.
struct sPointerRequest
{
    bool Presses(Control control) const { return controls[static_cast<std::size_t>(control)]; }
    void Press(Control control) { controls.set(static_cast<std::size_t>(control)); }

    std::bitset<kControlCount> controls;
    std::optional<float> dragAngle; ///< Stands in for the left stick.
    bool wantsDrag = false;         ///< The state is one in which clicks point nowhere.
};

/// Gives the two pointer buttons a meaning that suits the moment, and keeps it while they are held.
/// In some states a button is dragged instead.
class cPointerButtons
{
public:
    /// `point` is the pointer in the viewport, 0 to 1 on each axis.
    sPointerRequest Read(const cGameItem& item, const Input::sControllerState& record, Vect2 point);

private:
    struct sDrag
    {
        Vect2 anchor;
        Vect2 lastPoint;
        float reachSq = 0.0f;
    };

    void Drag(const cGameItem& item, Vect2 point, Control control, Control& choice, sPointerRequest& request);

    Control choiceA = Control::None;
    Control choiceB = Control::None;
    std::optional<sDrag> drag;
};

} // namespace Sim
