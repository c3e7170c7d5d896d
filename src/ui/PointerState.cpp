#include "ui/PointerState.h"

#include "ui/Screen.h"
#include "ui/WidgetInstance.h"
#include "util/Geometry.h"

#include <array>

namespace UI
{
namespace
{

using Input::EventKind;

bool IsRelease(const Input::sInputEvent& event, const Input::sInputEvent& press)
{
    if (event.kind == EventKind::PointerRelease)
        return press.kind == EventKind::PointerPress && event.key == press.key;
    return (event.kind == EventKind::KeyRelease || event.kind == EventKind::PadRelease) && event.key == press.key;
}

bool IsAcceptPress(const Input::sInputEvent& event)
{
    return (event.kind == EventKind::KeyPress || event.kind == EventKind::PadPress) && Input::IsAcceptInput(event);
}

} // namespace

bool PointerState::Update(WidgetInstance& instance, const sTarget& target, const sInputRecord& record)
{
    const bool mayPress = target.keepFocus || instance.IsFocused();
    Clear(kClicked);
    if (!mayPress)
    {
        Clear(kHovered);
        Clear(kPressed);
    }
    const sStep step{instance, target, record, mayPress};
    if (Has(kPressed))
        return UpdatePressed(step);
    if (Has(kHovered))
        return UpdateHovered(step);
    return UpdateIdle(step);
}

/// A pressed widget takes everything until its release, and is clicked by a release on it.
bool PointerState::UpdatePressed(const sStep& step)
{
    const Input::sInputEvent& event = step.record.event;
    if (IsRelease(event, press))
    {
        Clear(kPressed);
        if (event.kind != EventKind::PointerRelease || step.Hits())
            Set(kClicked);
    }
    return true;
}

bool PointerState::UpdateHovered(const sStep& step)
{
    const Input::sInputEvent& event = step.record.event;
    if (event.kind == EventKind::PointerMove)
    {
        if (!step.Hits())
            Clear(kHovered);
        return false;
    }
    if (!step.mayPress)
        return false;
    if (event.kind == EventKind::PointerPress)
        return step.Hits() && StartPress(event);
    return IsAcceptPress(event) && StartPress(event);
}

/// A pointer over an enabled widget hovers it and, unless the widget keeps its focus, focuses it.
bool PointerState::UpdateIdle(const sStep& step)
{
    const Input::sInputEvent& event = step.record.event;
    const bool pointerHits = (event.kind == EventKind::PointerMove || event.kind == EventKind::PointerPress) &&
                             step.instance.IsEnabled() && step.Hits();
    if (pointerHits && !step.target.keepFocus)
        step.instance.GetScreen().SetFocus(&step.instance);
    if (event.kind == EventKind::PointerMove)
    {
        if (pointerHits)
            Set(kHovered);
        return false; // The move goes on to other widgets.
    }
    if (event.kind == EventKind::PointerPress)
        return pointerHits && StartPress(event);
    return step.mayPress && IsAcceptPress(event) && StartPress(event);
}

bool PointerState::StartPress(const Input::sInputEvent& event)
{
    Set(kPressed);
    press = event;
    return true;
}

bool PointerState::sStep::Hits() const
{
    return HitTestWidget(instance, target, record);
}

bool HitTestWidget(const WidgetInstance& instance, const PointerState::sTarget& target, const sInputRecord& record)
{
    if (target.regions)
        return HitTestPart(instance, *target.regions, record.pointer, target.part);
    const Vect2 half = instance.GetSize() * 0.5f;
    AABB box{-half, half};
    if (target.boxOffset)
        box = box.Translated(*target.boxOffset);
    return box.Contains(record.pointer);
}

bool HitTestPart(const WidgetInstance& instance, const PartRegionList& regions, Vect2 pointer, cHashedString part)
{
    const Vect2 size = instance.GetSize();
    const Vect2 half = size * 0.5f;
    std::array<Vect2, 4> corners{Vect2{-half.x, -half.y}, Vect2{half.x, -half.y}, Vect2{half.x, half.y},
                                 Vect2{-half.x, half.y}};
    if (const PartRegion* region = FindPartRegion(regions, part))
    {
        for (Vect2& corner : corners)
            corner = size.MultiplyComponents(region->offset) + corner.MultiplyComponents(region->size);
    }
    return Geometry::PointInTriangle(pointer, corners[0], corners[1], corners[2]) ||
           Geometry::PointInTriangle(pointer, corners[0], corners[2], corners[3]);
}

} // namespace UI
