#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"

namespace UI
{

class CustomDefinition;

/// Draws nothing itself: each render hands the draw context to its listeners, so that a form draws at this point
/// of the screen's order, over the widgets before it and under those after.
class DuloCustom final : public WidgetInstance
{
public:
    DuloCustom(const CustomDefinition& definition, Screen& screen);

    void Render(WidgetDrawContext& context) override;
};

/// A form's handle on a custom widget.
class Custom final : public TypedWidget<DuloCustom, WidgetType::Custom>
{
public:
    bool HandleEvent(const UIEvent& event) override;

    /// With the draw context of the render in progress: its matrix stack and tint are the widget's surroundings.
    Callback<WidgetDrawContext&> onDraw;
};

} // namespace UI
