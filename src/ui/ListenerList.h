#pragma once

#include "ui/UIEvent.h"

#include <cstddef>
#include <vector>

namespace UI
{

/// The listeners of a screen or a widget instance, in the order they were added; it owns none of them. The same
/// listener may be added twice.
///
/// Each dispatch walks a copy of its own, so a listener may add or remove listeners, or dispatch to the same list,
/// while it handles an event. One removed during a dispatch is not called by it afterwards, and a list destroyed
/// during its own dispatch ends that dispatch.
class ListenerList
{
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    std::size_t Size() const { return listeners.size(); }
    bool Contains(const UIEventListener* listener) const;

private:
    friend void AddListener(ListenerList& list, UIEventListener& listener);
    friend void EraseListener(ListenerList& list, const UIEventListener& listener);
    friend bool DispatchEvent(ListenerList& list, const UIEvent& event);

    struct sDispatch;

    std::vector<UIEventListener*> listeners;
    sDispatch* dispatching = nullptr; ///< The innermost dispatch in progress, which links to the outer ones.
};

/// Appends at the end.
void AddListener(ListenerList& list, UIEventListener& listener);
/// Removes the first occurrence; the later ones move up.
void EraseListener(ListenerList& list, const UIEventListener& listener);
/// Offers the event to each listener in order until one handles it; true when one did. Listeners added meanwhile
/// first receive the next event.
bool DispatchEvent(ListenerList& list, const UIEvent& event);

} // namespace UI
