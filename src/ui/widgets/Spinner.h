#pragma once

#include "ui/Widget.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/SpinnerArrows.h"

namespace UI
{

class SpinnerDefinition;

/// Chooses one of its items, made from a template, between two arrows; it shows the one selected.
class DuloSpinner final : public ItemContainer
{
public:
    DuloSpinner(const SpinnerDefinition& definition, Screen& screen);

    std::string_view GetNavigationTarget(Direction direction) const override;
    void OnScreenStateChanged() override { arrows.Reset(); }
    void Render(WidgetDrawContext& context) override;
    bool HandleInput(const sInputRecord& record) override;
    void CancelInput() override;
    std::unique_ptr<WidgetInstance> CreateItem() override;
    /// Plays "navigate" on a change and sends ValueChanged with the indices as they are.
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t slot) override;

    cHashedString GetLeftArrowState() const;
    cHashedString GetRightArrowState() const;

private:
    const SpinnerDefinition& Definition() const;
    bool Step(int step);
    void ColourSelectedLabel(WidgetInstance& item) const;

    sSpinnerArrows arrows;
};

/// A form's handle on a spinner. It takes no focus events.
class Spinner final : public TypedWidget<DuloSpinner, WidgetType::Spinner>
{
public:
    /// Never handled.
    bool HandleEvent(const UIEvent& event) override;

    Callback<std::int32_t, std::int32_t> onValueChanged; ///< Old, then new.
};

} // namespace UI
