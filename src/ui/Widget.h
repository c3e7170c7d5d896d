#pragma once

#include "ui/Screen.h"
#include "ui/UIEvent.h"
#include "ui/WidgetDefinition.h"
#include "util/Colour.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <functional>

namespace UI
{

class WidgetInstance;

/// What a form calls back; empty for none.
template <class... Args>
using Callback = std::function<void(Args...)>;

/// A form's handle on one widget instance of its screen, bound by the instance's path. It forwards to the instance
/// and listens to it. Unbound, every call does nothing and every query gives zero, false or (0, 0).
class Widget : public UIEventListener
{
public:
    Widget() = default;
    /// Unbinds.
    ~Widget() override;

    /// Calls the focus callbacks.
    bool HandleEvent(const UIEvent& event) override;
    /// The instance's tint.
    virtual void SetColour(const Colour32& colour);
    /// Binds once: a bound handle keeps its binding. True when bound.
    virtual bool Bind(sWidgetBindRequest& request);
    /// The handle is about to let go of its instance.
    virtual void OnUnbound() {}

    /// Binds a child handle among this instance's children.
    bool BindChild(Widget& child, const char* path) const;
    bool BindChildIndexed(Widget& child, const char* name, std::uint32_t index) const;
    /// Binds the other handle to a new root instance made from this instance's definition.
    bool BindCopy(Widget& other) const;

    Vect2 GetPosition() const;
    Vect2 GetAbsolutePosition() const;
    Vect2 GetSize() const;
    bool IsVisible() const;
    bool IsEnabled() const;
    /// Of the bound instance; nothing when unbound.
    void SetVisible(bool visible) const;
    void SetEnabled(bool enabled) const;
    void SetFocus() const;
    bool HasFocus() const;
    void PlaySound(cHashedString eventName) const;

    bool IsBound() const { return instance != nullptr; }
    WidgetInstance* GetInstance() const { return instance; }

    /// Unbinds without the handle going: its slot `OnUnbound` runs first.
    void Unbind();
    /// Its instance is being deleted.
    void OnInstanceDeleted();

    Callback<std::uint32_t> onFocusLost;   ///< With the instance's id.
    Callback<std::uint32_t> onFocusGained; ///< With the instance's id.

private:
    void Release(bool notify);

    WidgetInstance* instance = nullptr;
};

/// A handle that binds only to one kind and keeps a typed pointer to it, cleared when it unbinds.
template <class Instance, WidgetType Kind>
class TypedWidget : public Widget
{
public:
    bool Bind(sWidgetBindRequest& request) override
    {
        request.expectedType = static_cast<std::uint32_t>(Kind);
        const bool bound = Widget::Bind(request);
        if (bound)
            typed = static_cast<Instance*>(GetInstance());
        return bound;
    }

    void OnUnbound() override { typed = nullptr; }

    Instance* Get() const { return typed; }

private:
    Instance* typed = nullptr;
};

/// A handle of a list item, attached to one element of a scroll list, spinner or grid. The game's items derive
/// from it and bind handles to the element's children.
class Item
{
public:
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item() = default;

    /// Binds to the list's index-th element. False past the end or for a list that is not bound.
    bool AttachToListEntry(const Widget& list, std::uint32_t index);
    /// Unbinds, keeping the item.
    void Detach() { handle.Unbind(); }

    Widget handle;
};

/// Binds a handle to the list's index-th element: a scroll list, a spinner or a grid.
bool BindToItem(const Widget& list, std::uint32_t index, Widget& handle);

} // namespace UI
