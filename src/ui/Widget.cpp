#include "ui/Widget.h"

#include "ui/WidgetInstance.h"
#include "util/StringUtil.h"

namespace UI
{
namespace
{

constexpr std::size_t kIndexedPathLimit = 127;

std::string IndexedPath(const char* name, std::uint32_t index)
{
    return Util::Format("%s%u", name ? name : "", index).substr(0, kIndexedPathLimit);
}

} // namespace

Widget::~Widget()
{
    Release(false);
}

bool Widget::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::FocusLost && onFocusLost)
    {
        onFocusLost(event.source);
        return true;
    }
    if (event.kind == UIEventKind::FocusGained && onFocusGained)
    {
        onFocusGained(event.source);
        return true;
    }
    return false;
}

void Widget::SetColour(const Colour32& colour)
{
    if (instance)
        instance->SetColour(colour);
}

bool Widget::Bind(sWidgetBindRequest& request)
{
    if (!instance && request.screen)
    {
        instance = request.screen->CreateWidget(request);
        if (instance)
        {
            AddListener(instance->GetListeners(), *this);
            instance->AttachHandle(*this);
        }
    }
    return instance != nullptr;
}

bool Widget::BindChild(Widget& child, const char* path) const
{
    sWidgetBindRequest request{.path = path, .parent = instance, .screen = instance ? &instance->GetScreen() : nullptr};
    return child.Bind(request);
}

bool Widget::BindChildIndexed(Widget& child, const char* name, std::uint32_t index) const
{
    const std::string path = IndexedPath(name, index);
    return BindChild(child, path.c_str());
}

bool Widget::BindCopy(Widget& other) const
{
    sWidgetBindRequest request{.path = "",
                               .templateDefinition = instance ? &instance->GetDefinition() : nullptr,
                               .screen = instance ? &instance->GetScreen() : nullptr};
    return other.Bind(request);
}

Vect2 Widget::GetPosition() const
{
    return instance ? instance->GetPosition() : Vect2{};
}

Vect2 Widget::GetAbsolutePosition() const
{
    return instance ? instance->GetAbsolutePosition() : Vect2{};
}

Vect2 Widget::GetSize() const
{
    return instance ? instance->GetSize() : Vect2{};
}

bool Widget::IsVisible() const
{
    return instance && instance->IsVisible();
}

bool Widget::IsEnabled() const
{
    return instance && instance->IsEnabled();
}

void Widget::SetVisible(bool visible) const
{
    if (instance)
        instance->SetVisible(visible);
}

void Widget::SetEnabled(bool enabled) const
{
    if (instance)
        instance->SetEnabled(enabled);
}

void Widget::SetFocus() const
{
    if (instance)
        instance->GetScreen().SetFocus(instance);
}

bool Widget::HasFocus() const
{
    return instance && instance->IsFocused();
}

void Widget::PlaySound(cHashedString eventName) const
{
    if (instance)
        instance->PlayUISound(eventName);
}

void Widget::Unbind()
{
    Release(true);
}

void Widget::OnInstanceDeleted()
{
    if (!instance)
        return;
    OnUnbound();
    instance->DetachHandle(*this);
    instance = nullptr;
}

void Widget::Release(bool notify)
{
    if (!instance)
        return;
    if (notify)
        OnUnbound();
    WidgetInstance* bound = instance;
    instance = nullptr;
    EraseListener(bound->GetListeners(), *this);
    bound->DetachHandle(*this);
    bound->GetScreen().RemoveWidget(*bound);
}

bool BindToItem(const Widget& list, std::uint32_t index, Widget& handle)
{
    WidgetInstance* bound = list.GetInstance();
    const auto* container = dynamic_cast<const ItemContainer*>(bound);
    if (!container || index >= container->GetItems().size())
        return false;
    const WidgetInstance* element = container->GetItems()[index].get();
    if (!element)
        return false;
    sWidgetBindRequest request{.path = element->GetName().c_str(), .parent = bound, .screen = &bound->GetScreen()};
    return handle.Bind(request);
}

bool Item::AttachToListEntry(const Widget& list, std::uint32_t index)
{
    return BindToItem(list, index, handle);
}

} // namespace UI
