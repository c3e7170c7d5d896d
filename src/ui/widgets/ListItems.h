#pragma once

#include <memory>
#include <string_view>

namespace UI
{

class WidgetInstance;

/// A new item for a list-like widget from the template of that name in its screen's layout, named "_item<id>";
/// null when the layout has no such template.
std::unique_ptr<WidgetInstance> MakeListItem(const WidgetInstance& container, std::string_view templateName);

} // namespace UI
