#include "ui/widgets/SpinnerArrows.h"

#include "ui/NavigationRecord.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetInstance.h"
#include "ui/WidgetKeys.h"

namespace UI
{
namespace
{
bool TakeClick(PointerState& arrow, WidgetInstance& spinner, const PointerState::sTarget& target,
               const sInputRecord& record, bool& clicked)
{
    if (!arrow.Update(spinner, target, record))
        return false;
    clicked = arrow.Has(PointerState::kClicked);
    arrow.Clear(PointerState::kClicked);
    return true;
}

cHashedString ArrowState(const PointerState& arrow, const WidgetInstance& spinner, bool atLimit)
{
    if (!spinner.IsEnabled() || atLimit)
        return "disabled"_hash;
    if (arrow.Has(PointerState::kPressed) || arrow.Has(PointerState::kClicked))
        return "pressed"_hash;
    if (arrow.Has(PointerState::kHovered) || spinner.IsFocused())
        return "active"_hash;
    return "inactive"_hash;
}

void DrawArrow(const WidgetInstance& spinner, const WidgetDrawContext& context, const AnimContainer& look,
               const PartRegionList& parts, cHashedString part, cHashedString state, float widthSign)
{
    AnimDraw arrow;
    MakeAnimDraw(look, arrow);
    Matrix4 local;
    Vect2 size;
    GetPartTransform(spinner, parts, part, local, size);
    arrow.world = Matrix4::Multiply(local, context.Top());
    arrow.width = size.x * widthSign;
    arrow.height = size.y;
    arrow.label = state;
    DrawAnim(arrow);
}
} // namespace

sSpinnerArrows::sClick sSpinnerArrows::HandlePointer(WidgetInstance& spinner, const PartRegionList& parts,
                                                     const sInputRecord& record)
{
    bool clicked = false;
    if (!IsPointerEvent(record.event))
        return {};
    if (TakeClick(left, spinner, {.regions = &parts, .part = "leftarrow"_hash}, record, clicked))
        return {true, clicked ? -1 : 0};
    if (TakeClick(right, spinner, {.regions = &parts, .part = "rightarrow"_hash}, record, clicked))
        return {true, clicked ? 1 : 0};
    return {};
}

void sSpinnerArrows::Draw(const WidgetInstance& spinner, const WidgetDrawContext& context, const AnimContainer& look,
                          const PartRegionList& parts, bool leftAtLimit, bool rightAtLimit) const
{
    DrawArrow(spinner, context, look, parts, "leftarrow"_hash, LeftState(spinner, leftAtLimit), 1.0f);
    DrawArrow(spinner, context, look, parts, "rightarrow"_hash, RightState(spinner, rightAtLimit), -1.0f);
}

cHashedString sSpinnerArrows::LeftState(const WidgetInstance& spinner, bool atLimit) const
{
    return ArrowState(left, spinner, atLimit);
}

cHashedString sSpinnerArrows::RightState(const WidgetInstance& spinner, bool atLimit) const
{
    return ArrowState(right, spinner, atLimit);
}

void sSpinnerArrows::Reset()
{
    left.Reset();
    right.Reset();
}

bool sSpinnerArrows::HandleInput(WidgetInstance& spinner, const PartRegionList& parts,
                                 const NavigationRecord& navigation, const sInputRecord& record,
                                 const std::function<void(int)>& step)
{
    if (const sClick click = HandlePointer(spinner, parts, record); click.taken)
    {
        if (click.step != 0)
            step(click.step);
        return true;
    }
    if (!spinner.IsFocused())
        return false;
    if (const int keyStep = SpinnerKeyStep(record.event); keyStep != 0)
    {
        step(keyStep);
        return true;
    }
    return navigation.HandleInput(spinner, record) != cHashedString();
}

void sSpinnerArrows::CancelPresses()
{
    left.Clear(PointerState::kPressed);
    right.Clear(PointerState::kPressed);
}

int SpinnerKeyStep(const Input::sInputEvent& event)
{
    if (!IsPressOrRepeat(event))
        return 0;
    const auto direction = DirectionOfKey(event);
    if (direction == Direction::Left)
        return -1;
    return direction == Direction::Right ? 1 : 0;
}

} // namespace UI
