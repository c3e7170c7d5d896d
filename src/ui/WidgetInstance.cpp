#include "ui/WidgetInstance.h"

#include "ui/Screen.h"
#include "ui/ScreenManager.h"
#include "ui/Widget.h"
#include "ui/WidgetDefinition.h"

#include <algorithm>

namespace UI
{
namespace
{

std::uint32_t NextInstanceId()
{
    static std::uint32_t next = 10000;
    return next++;
}

} // namespace

WidgetInstance::WidgetInstance(const WidgetDefinition& definition, Screen& screen)
    : definition(definition), id(NextInstanceId()), screen(screen), visible(definition.visible),
      position(definition.position), size(definition.size)
{
    ++liveCount;
}

WidgetInstance::~WidgetInstance()
{
    --liveCount;
    // Each handle's unbinding takes it off the list.
    while (!handles.empty())
        handles.back()->OnInstanceDeleted();
    screen.ForgetWidget(*this);
}

AABB WidgetInstance::GetBounds() const
{
    const Vect2 half = size * 0.5f;
    return {position - half, position + half};
}

std::string_view WidgetInstance::GetNavigationTarget(Direction /*direction*/) const
{
    return {};
}

bool WidgetInstance::FocusLost()
{
    DispatchEvent(listeners, UIEvent_FocusLost(id));
    return true;
}

bool WidgetInstance::FocusGained()
{
    DispatchEvent(listeners, UIEvent_FocusGained(id));
    return true;
}

const std::string& WidgetInstance::GetName() const
{
    return name.empty() ? definition.name : name;
}

std::uint32_t WidgetInstance::DropBinding()
{
    if (bindingCount > 0)
        --bindingCount;
    return bindingCount;
}

Vect2 WidgetInstance::GetAbsolutePosition() const
{
    Vect2 absolute = position;
    for (const WidgetInstance* above = parent; above; above = above->parent)
        absolute += above->position;
    return absolute;
}

Matrix4 WidgetInstance::GetLocalMatrix() const
{
    return Matrix4::Multiply(transform, Matrix4().SetTranslation({position.x, position.y, 0.0f}));
}

bool WidgetInstance::IsFocused() const
{
    return screen.GetFocus() == this;
}

void WidgetInstance::PlayUISound(cHashedString eventName) const
{
    if (cScreenManager* manager = screen.GetDefinition().GetManager())
        manager->GetSounds().Play(eventName);
}

void WidgetInstance::AttachHandle(Widget& handle)
{
    handles.push_back(&handle);
}

void WidgetInstance::DetachHandle(const Widget& handle)
{
    if (const auto found = std::ranges::find(handles, &handle); found != handles.end())
        handles.erase(found);
}

void VisitWidgets(const WidgetList& list, WidgetVisitor& visitor)
{
    for (const auto& instance : list)
    {
        visitor.Visit(*instance);
        if (const WidgetList* children = instance->GetChildren())
            VisitWidgets(*children, visitor);
    }
}

WidgetList* FindWidgetList(const WidgetInstance& instance, WidgetList& list)
{
    if (std::ranges::any_of(list, [&](const auto& entry) { return entry.get() == &instance; }))
        return &list;
    for (const auto& entry : list)
    {
        if (WidgetList* children = entry->GetChildren())
        {
            if (WidgetList* found = FindWidgetList(instance, *children))
                return found;
        }
    }
    return nullptr;
}

bool DispatchWidgetInput(WidgetInstance& instance, const sInputRecord& record)
{
    if (!instance.IsEnabled() || !instance.IsVisible())
        return false;
    Matrix4 inverse = instance.GetLocalMatrix();
    inverse.Invert();
    sInputRecord local = record;
    local.pointer = inverse.TransformPoint2D(record.pointer);
    return instance.HandleInput(local);
}

} // namespace UI
