#include "ui/WidgetDefinitions.h"
#include "ui/WidgetInstance.h"

// Movies are still to come: their records load, and make no widget.

namespace UI
{

std::unique_ptr<WidgetInstance> MoviePlayerDefinition::Instantiate(Screen& /*screen*/) const
{
    return nullptr;
}

} // namespace UI
