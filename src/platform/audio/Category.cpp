#include "platform/audio/Category.h"

#include "util/StringUtil.h"

#include <algorithm>

namespace Audio
{

Category* Category::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    Category* child = FindChild(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

Category& Category::FindOrAdd(std::string_view path)
{
    Category* category = this;
    for (const std::string_view step : Util::Split(path, "/"))
    {
        Category* child = category->FindChild(step);
        category = child ? child : &category->children.emplace_back(step, category);
    }
    return *category;
}

Category* Category::FindChild(std::string_view childName)
{
    const auto child = std::ranges::find(children, childName, &Category::name);
    return child == children.end() ? nullptr : &*child;
}

} // namespace Audio
