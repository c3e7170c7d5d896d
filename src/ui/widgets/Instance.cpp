#include "ui/DuloScreenDef.h"
#include "ui/Screen.h"
#include "ui/WidgetDefinitions.h"
#include "ui/WidgetInstance.h"

namespace UI
{
namespace
{

/// Templates that hold instances of themselves, directly or not, would never end.
thread_local std::uint32_t instancesBeingMade = 0;

} // namespace

std::unique_ptr<WidgetInstance> InstanceDefinition::Instantiate(Screen& screen) const
{
    const auto* layout = dynamic_cast<const DuloScreenDef*>(&screen.GetDefinition());
    const WidgetDefinition* found = layout ? layout->FindTemplate(templateName) : nullptr;
    if (!found || instancesBeingMade >= kMaxGroupDepth)
        return nullptr;
    ++instancesBeingMade;
    std::unique_ptr<WidgetInstance> instance = InstantiateTransformed(*found, screen);
    --instancesBeingMade;
    if (instance)
    {
        instance->SetName(name);
        instance->SetPosition(position);
    }
    return instance;
}

} // namespace UI
