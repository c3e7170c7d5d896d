#pragma once

#include "ui/InputRecord.h"
#include "ui/PartRegion.h"
#include "util/HashedString.h"

#include <cstdint>

namespace UI
{

class WidgetInstance;

/// Hover, press and click of one widget, from pointer, pad and keyboard events.
struct PointerState
{
    enum Flag : std::uint32_t
    {
        kHovered = 1u << 0,
        kPressed = 1u << 1,
        kClicked = 1u << 2,
    };

    /// Options of one update; "hit" tests the part named here, or the whole box moved by `boxOffset`.
    struct sTarget
    {
        const PartRegionList* regions = nullptr;
        cHashedString part;
        const Vect2* boxOffset = nullptr;
        bool keepFocus = false; ///< Hover does not move the focus, and an unfocused widget still takes presses.
    };

    /// True when the widget took the event. The caller reads the clicked flag afterwards.
    bool Update(WidgetInstance& instance, const sTarget& target, const sInputRecord& record);

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag) { flags |= flag; }
    void Clear(Flag flag) { flags &= ~static_cast<std::uint32_t>(flag); }
    void Reset() { *this = {}; }

    std::uint32_t flags = 0;
    Input::sInputEvent press; ///< What started the press.

private:
    /// One event, seen by the step of the widget's current state.
    struct sStep
    {
        WidgetInstance& instance;
        const sTarget& target;
        const sInputRecord& record;
        bool mayPress;

        bool Hits() const;
    };

    bool UpdatePressed(const sStep& step);
    bool UpdateHovered(const sStep& step);
    bool UpdateIdle(const sStep& step);
    bool StartPress(const Input::sInputEvent& event);
};

/// Whether the record's local pointer lies on the widget (or its part).
bool HitTestWidget(const WidgetInstance& instance, const PointerState::sTarget& target, const sInputRecord& record);
bool HitTestPart(const WidgetInstance& instance, const PartRegionList& regions, Vect2 pointer, cHashedString part);

} // namespace UI
