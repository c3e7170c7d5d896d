#include "ui/WidgetDefinitions.h"
#include "ui/WidgetInstance.h"

// Kinds whose instances are still to come: their records load, and make no widget.

namespace UI
{

std::unique_ptr<WidgetInstance> ButtonDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> CheckBoxDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> NumericSpinnerDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> SpinnerDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> ProgressBarDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> ListBoxDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> CustomDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> ScrollListDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

std::unique_ptr<WidgetInstance> GridDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

} // namespace UI
