#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"

namespace HudShow
{

/// Shows or hides the handle's instance; nothing when it is not bound.
inline void Show(const UI::Widget& widget, bool shown)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetVisible(shown);
}

inline void Place(const UI::Widget& widget, Vect2 position)
{
    if (UI::WidgetInstance* instance = widget.GetInstance())
        instance->SetPosition(position);
}

} // namespace HudShow
