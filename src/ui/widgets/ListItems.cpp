#include "ui/widgets/ListItems.h"

#include "ui/DuloScreen.h"
#include "ui/DuloScreenDef.h"
#include "ui/WidgetDefinition.h"
#include "util/StringUtil.h"

namespace UI
{

std::unique_ptr<WidgetInstance> MakeListItem(const WidgetInstance& container, std::string_view templateName)
{
    // Every instance with items lives on a layout's screen.
    const auto& layout = static_cast<const DuloScreenDef&>(container.GetScreen().GetDefinition());
    const WidgetDefinition* itemTemplate = layout.FindTemplate(templateName);
    if (!itemTemplate)
        return nullptr;
    auto item = InstantiateTransformed(*itemTemplate, container.GetScreen());
    if (item)
        item->SetName(Util::Format("_item%u", item->GetId()));
    return item;
}

} // namespace UI
