#pragma once

#include "ui/Widget.h"
#include "ui/WidgetDrawing.h"
#include "ui/WidgetInstance.h"

namespace UI
{

class ProgressBarDefinition;

/// Shows a fraction by drawing part of one texture: cut across, cut upwards, or swept round its centre.
class DuloProgressBar final : public WidgetInstance
{
public:
    DuloProgressBar(const ProgressBarDefinition& definition, Screen& screen);

    void Render(WidgetDrawContext& context) override;

    /// Clamps to the bar's range; a change goes to the listeners as ValueChanged.
    void SetValue(float value);
    float GetValue() const { return value; }

private:
    const ProgressBarDefinition& Definition() const;
    float Fraction() const;
    SpriteDraw CutSprite(const WidgetDrawContext& context, float fraction) const;

    float value = 0.6f;
};

/// A form's handle on a progress bar.
class ProgressBar final : public TypedWidget<DuloProgressBar, WidgetType::ProgressBar>
{
};

} // namespace UI
