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
    const Input::sInputEvent& event = record.event;
    const bool focused = instance.IsFocused();
    const bool mayPress = target.keepFocus || focused;
    const auto hits = [&] { return HitTestWidget(instance, target, record); };
    const auto startPress = [&] {
        Set(kPressed);
        press = event;
        return true;
    };
    Clear(kClicked);
    if (!mayPress)
    {
        Clear(kHovered);
        Clear(kPressed);
    }

    if (Has(kPressed))
    {
        if (IsRelease(event, press))
        {
            Clear(kPressed);
            if (event.kind != EventKind::PointerRelease || hits())
                Set(kClicked);
        }
        return true; // A pressed widget takes everything until its release.
    }
    if (Has(kHovered))
    {
        if (event.kind == EventKind::PointerMove)
        {
            if (!hits())
                Clear(kHovered);
            return false;
        }
        if (!mayPress)
            return false;
        if (event.kind == EventKind::PointerPress)
            return hits() && startPress();
        return IsAcceptPress(event) && startPress();
    }

    const bool pointerHits = (event.kind == EventKind::PointerMove || event.kind == EventKind::PointerPress) &&
                             instance.IsEnabled() && hits();
    if (pointerHits && !target.keepFocus)
        instance.GetScreen().SetFocus(&instance);
    if (event.kind == EventKind::PointerMove)
    {
        if (pointerHits)
            Set(kHovered);
        return false; // The move goes on to other widgets.
    }
    if (event.kind == EventKind::PointerPress)
        return pointerHits && startPress();
    return mayPress && IsAcceptPress(event) && startPress();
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
