#include "ui/widgets/NumericSpinner.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"

#include <algorithm>
#include <cwchar>
#include <limits>

namespace UI
{

std::unique_ptr<WidgetInstance> NumericSpinnerDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloNumericSpinner>(*this, screen);
}

namespace
{
constexpr std::size_t kValueDigits = 16;
} // namespace

DuloNumericSpinner::DuloNumericSpinner(const NumericSpinnerDefinition& definition, Screen& screen)
    : WidgetInstance(definition, screen), minimum(definition.minimum), maximum(definition.maximum)
{
}

const NumericSpinnerDefinition& DuloNumericSpinner::Definition() const
{
    return static_cast<const NumericSpinnerDefinition&>(GetDefinition());
}

std::string_view DuloNumericSpinner::GetNavigationTarget(Direction direction) const
{
    return Definition().navigation.neighbours[static_cast<std::size_t>(direction)];
}

void DuloNumericSpinner::SetValue(std::int32_t newValue)
{
    const std::int32_t clamped = std::max(std::min(newValue, maximum), minimum);
    if (clamped == value)
        return;
    PlayUISound("navigate"_hash);
    const std::int32_t oldValue = value;
    value = clamped;
    DispatchEvent(GetListeners(), UIEvent_ValueChanged(float(oldValue), float(value), ItemContainer::kAnySlot));
}

void DuloNumericSpinner::SetMax(std::int32_t newMaximum)
{
    maximum = std::max(newMaximum, minimum);
    SetValue(value);
}

void DuloNumericSpinner::Step(int step)
{
    const std::int64_t next = std::int64_t{value} + step;
    SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max())));
}

bool DuloNumericSpinner::HandleInput(const sInputRecord& record)
{
    const auto& spinner = Definition();
    return arrows.HandleInput(*this, spinner.parts, spinner.navigation, record, [this](int step) { Step(step); });
}

void DuloNumericSpinner::CancelInput()
{
    arrows.CancelPresses();
}

void DuloNumericSpinner::Render(WidgetDrawContext& context)
{
    const auto& spinner = Definition();
    arrows.Draw(*this, context, spinner.look, spinner.parts, value == minimum, value == maximum);
    DrawValue(context);
}

// The value shows red while focused and grey while disabled, untinted.
void DuloNumericSpinner::DrawValue(const WidgetDrawContext& context) const
{
    Matrix4 local;
    Vect2 size;
    GetPartTransform(*this, Definition().parts, "label"_hash, local, size);
    TextParams params = MakeTextParams(Definition().textStyle, size);
    params.transform = Matrix4::Multiply(local, context.Top());
    if (IsFocused())
        params.layout.colour = kSpinnerFocusedText;
    else if (!IsEnabled())
        params.layout.colour = kSpinnerDisabledText;
    params.layout.glyphSource = context.labelGlyphSource;
    std::array<wchar_t, kValueDigits> digits{};
    std::swprintf(digits.data(), digits.size(), L"%d", value);
    DrawText(digits.data(), params);
}

bool NumericSpinner::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::ValueChanged && onValueChanged)
    {
        const auto& change = static_cast<const UIEvent_ValueChanged&>(event);
        onValueChanged(change.oldValue, change.newValue);
        return true;
    }
    return Widget::HandleEvent(event);
}

} // namespace UI
