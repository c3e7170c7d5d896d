#include "ui/DuloScreen.h"
#include "ui/DuloScreenDef.h"
#include "ui/WidgetDefinition.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>

// Binding widget handles to a layout screen's instances by path.

namespace UI
{
namespace
{

constexpr std::size_t kPathElementLimit = 63;

struct sPathMatch
{
    WidgetInstance* instance = nullptr;
    WidgetList* container = nullptr;
    WidgetInstance* owner = nullptr; ///< Of the container.
};

WidgetInstance* FindByName(const WidgetList& list, std::string_view name)
{
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry->GetName() == name; });
    return found != list.end() ? found->get() : nullptr;
}

sPathMatch MatchPath(std::string_view path, WidgetList& list, WidgetInstance* owner)
{
    sPathMatch match{nullptr, &list, owner};
    while (true)
    {
        const std::size_t end = std::min(path.find('.'), path.size());
        const std::string_view element = path.substr(0, std::min(end, kPathElementLimit));
        path.remove_prefix(std::min(end + 1, path.size()));
        if (element.empty())
            return match;
        match.instance = FindByName(*match.container, element);
        if (!match.instance)
            return match;
        if (WidgetList* children = match.instance->GetChildren())
            match = {match.instance, children, match.instance};
    }
}

const char* TemplateNameOf(const sWidgetBindRequest& request)
{
    return request.templateName ? request.templateName : "";
}

/// The request's template, or null when it has none or the one it names is missing or of the wrong kind.
const WidgetDefinition* FindBindTemplate(const DuloScreenDef& layout, const sWidgetBindRequest& request)
{
    const bool named = !request.templateDefinition && request.templateName && *request.templateName;
    const WidgetDefinition* found = named ? layout.FindTemplate(request.templateName) : request.templateDefinition;
    if (named && !found)
    {
        LogInfo(LogChannel::UI, "DuloScreen::CreateWidget( %d, '%s', '%s' ) -- bind failed due to missing template",
                request.expectedType, request.path, TemplateNameOf(request));
        return nullptr;
    }
    if (found && request.expectedType != 0 && static_cast<std::uint32_t>(found->TypeId()) != request.expectedType)
    {
        LogInfo(LogChannel::UI, "DuloScreen::CreateWidget( %d, '%s', '%s' ) -- bind failed due to incorrect proxy type",
                request.expectedType, request.path, TemplateNameOf(request));
        return nullptr;
    }
    return found;
}

WidgetInstance* AddTemplateInstance(const WidgetDefinition& layout, Screen& screen, const sPathMatch& match)
{
    std::unique_ptr<WidgetInstance> made = InstantiateTransformed(layout, screen);
    if (!made)
        return nullptr;
    made->SetName(Util::Format("_widget%u", made->GetId()));
    made->SetParent(match.owner);
    made->AddBinding();
    made->SetMadeFromTemplate(true);
    return match.container->emplace_back(std::move(made)).get();
}

} // namespace

WidgetInstance* FindWidgetByPath(std::string_view path, WidgetList& list, WidgetList*& container)
{
    const sPathMatch match = MatchPath(path, list, nullptr);
    container = match.container;
    return match.instance;
}

WidgetInstance* DuloScreen::CreateWidget(const sWidgetBindRequest& request)
{
    const std::uint32_t type = request.expectedType;
    if (!request.path)
    {
        LogInfo(LogChannel::UI, "DuloScreen::CreateWidget( %d, '%s' ) - invalid widget name.", type, "null");
        return nullptr;
    }
    WidgetList* searched = request.parent ? request.parent->GetChildren() : &roots;
    if (!searched)
    {
        LogInfo(LogChannel::UI, "DuloScreen::CreateWidget( %d, '%s' ) - invalid parent widget for bind.", type,
                request.path);
        return nullptr;
    }
    const sPathMatch match = MatchPath(request.path, *searched, request.parent);
    if (const WidgetDefinition* layout = FindBindTemplate(GetLayout(), request))
    {
        if (WidgetInstance* made = AddTemplateInstance(*layout, *this, match))
            return made;
    }
    if (!match.instance)
    {
        LogInfo(LogChannel::UI, "DuloScreen::CreateWidget( %d, '%s' ) -- bind failed", type, request.path);
        return nullptr;
    }
    const auto found = static_cast<std::uint32_t>(match.instance->GetDefinition().TypeId());
    if (type != 0 && type != found)
    {
        LogInfo(LogChannel::UI, "DuloScreen::CreateWidget( %d, '%s' ) -- bind failed, incorrect type %d", type,
                request.path, found);
        return nullptr;
    }
    match.instance->AddBinding();
    return match.instance;
}

void DuloScreen::RemoveWidget(WidgetInstance& instance)
{
    if (instance.DropBinding() > 0 || !instance.IsMadeFromTemplate())
        return;
    WidgetList* list = FindWidgetList(instance, roots);
    if (!list)
        return;
    const auto found = std::ranges::find_if(*list, [&](const auto& entry) { return entry.get() == &instance; });
    // Out of the list before it goes, so that nothing finds it half deleted.
    const std::unique_ptr<WidgetInstance> doomed = std::move(*found);
    list->erase(found);
}

bool DuloScreen::Navigate(Direction direction)
{
    std::vector<const WidgetInstance*> visited;
    WidgetInstance* current = focus;
    while (current && std::ranges::find(visited, current) == visited.end())
    {
        visited.push_back(current);
        if (current != focus && current->IsEnabled() && current->IsVisible())
        {
            SetFocus(current);
            current->PlayUISound("navigate"_hash);
            return true;
        }
        const std::string_view target = current->GetNavigationTarget(direction);
        if (target.empty())
            return false;
        current = MatchPath(target, roots, nullptr).instance;
    }
    return false;
}

} // namespace UI
