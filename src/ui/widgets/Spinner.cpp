#include "ui/widgets/Spinner.h"

#include "ui/WidgetDefinitions.h"
#include "ui/WidgetDrawing.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItems.h"

namespace UI
{

std::unique_ptr<WidgetInstance> SpinnerDefinition::Instantiate(Screen& screen) const
{
    return std::make_unique<DuloSpinner>(*this, screen);
}

DuloSpinner::DuloSpinner(const SpinnerDefinition& definition, Screen& screen) : ItemContainer(definition, screen) {}

const SpinnerDefinition& DuloSpinner::Definition() const
{
    return static_cast<const SpinnerDefinition&>(GetDefinition());
}

std::string_view DuloSpinner::GetNavigationTarget(Direction direction) const
{
    return Definition().navigation.neighbours[static_cast<std::size_t>(direction)];
}

std::unique_ptr<WidgetInstance> DuloSpinner::CreateItem()
{
    return MakeListItem(*this, Definition().itemTemplate);
}

void DuloSpinner::OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t /*slot*/)
{
    if (oldIndex != newIndex)
        PlayUISound("navigate"_hash);
    DispatchEvent(GetListeners(), UIEvent_ValueChanged(float(oldIndex), float(newIndex), kAnySlot));
}

bool DuloSpinner::Step(int step)
{
    return step < 0 ? SelectPrevious(kAnySlot) : SelectNext(kAnySlot);
}

bool DuloSpinner::HandleInput(const sInputRecord& record)
{
    const auto& spinner = Definition();
    return arrows.HandleInput(*this, spinner.parts, spinner.navigation, record, [this](int step) { Step(step); });
}

void DuloSpinner::CancelInput()
{
    arrows.CancelPresses();
}

cHashedString DuloSpinner::GetLeftArrowState() const
{
    return arrows.LeftState(*this, GetSelection(kAnySlot) == 0);
}

cHashedString DuloSpinner::GetRightArrowState() const
{
    return arrows.RightState(*this, GetItemCount() == GetSelection(kAnySlot) + 1);
}

void DuloSpinner::Render(WidgetDrawContext& context)
{
    const std::int32_t selection = GetSelection(kAnySlot);
    const std::int32_t count = GetItemCount();
    arrows.Draw(*this, context, Definition().look, Definition().parts, selection == 0, count == selection + 1);
    if (selection < 0 || selection >= count)
        return;
    WidgetInstance& item = *GetItems()[static_cast<std::size_t>(selection)];
    ColourSelectedLabel(item);
    context.PushLocal(GetLocalMatrix());
    if (item.IsVisible())
        item.Render(context);
    context.Pop();
}

// An item that is a group led by a label shows the spinner's focus and enabled state in that label's colour.
void DuloSpinner::ColourSelectedLabel(WidgetInstance& item) const
{
    const WidgetList* children = item.GetChildren();
    if (item.GetDefinition().TypeId() != WidgetType::Group || !children || children->empty())
        return;
    WidgetInstance& first = *children->front();
    if (first.GetDefinition().TypeId() != WidgetType::Label)
        return;
    auto& label = static_cast<DuloLabel&>(first);
    if (IsFocused())
        label.SetTextColour(kSpinnerFocusedText);
    else if (!IsEnabled())
        label.SetTextColour(kSpinnerDisabledText);
    else
        label.SetTextColour(static_cast<const LabelDefinition&>(label.GetDefinition()).textStyle.colour);
}

bool Spinner::HandleEvent(const UIEvent& event)
{
    if (event.kind != UIEventKind::ValueChanged)
        return Widget::HandleEvent(event);
    if (onValueChanged)
    {
        const auto& change = static_cast<const UIEvent_ValueChanged&>(event);
        onValueChanged(static_cast<std::int32_t>(change.oldValue), static_cast<std::int32_t>(change.newValue));
    }
    return false;
}

} // namespace UI
