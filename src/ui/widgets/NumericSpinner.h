#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/SpinnerArrows.h"

namespace UI
{

class NumericSpinnerDefinition;

/// A whole number between a minimum and a maximum, shown between two arrows and stepped by them or by the left
/// and right keys.
class DuloNumericSpinner final : public WidgetInstance
{
public:
    DuloNumericSpinner(const NumericSpinnerDefinition& definition, Screen& screen);

    std::string_view GetNavigationTarget(Direction direction) const override;
    void OnScreenStateChanged() override { arrows.Reset(); }
    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;
    void CancelInput() override;

    /// Clamps to the range, the minimum winning; a change plays "navigate" and goes to the listeners.
    void SetValue(std::int32_t newValue);
    /// Never below the minimum; the value is clamped again.
    void SetMax(std::int32_t newMaximum);

    /// 0 until it is first set, even outside the range.
    std::int32_t GetValue() const { return value; }
    std::int32_t GetMinimum() const { return minimum; }
    std::int32_t GetMaximum() const { return maximum; }
    cHashedString GetLeftArrowState() const { return arrows.LeftState(*this, value == minimum); }
    cHashedString GetRightArrowState() const { return arrows.RightState(*this, value == maximum); }

private:
    /// One step from the value, which stays within the range of an i32 at its ends.
    void Step(int step);
    const NumericSpinnerDefinition& Definition() const;
    void DrawValue(const WidgetDrawContext& context) const;

    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t value = 0;
    sSpinnerArrows arrows;
};

/// A form's handle on a numeric spinner.
class NumericSpinner final : public TypedWidget<DuloNumericSpinner, WidgetType::NumericSpinner>
{
public:
    bool HandleEvent(const UIEvent& event) override;

    Callback<float, float> onValueChanged; ///< Old, then new.
};

} // namespace UI
