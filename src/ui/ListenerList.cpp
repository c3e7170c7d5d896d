#include "ui/ListenerList.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>

namespace UI
{

/// One dispatch in progress: its own copy of the listeners, which removals blank out.
struct ListenerList::sDispatch
{
    boost::container::small_vector<UIEventListener*, 8> copy;
    sDispatch* outer = nullptr;
    ListenerList* list = nullptr; ///< Null once the list is gone.
};

ListenerList::~ListenerList()
{
    for (sDispatch* dispatch = dispatching; dispatch; dispatch = dispatch->outer)
        dispatch->list = nullptr;
}

bool ListenerList::Contains(const UIEventListener* listener) const
{
    return std::ranges::find(listeners, listener) != listeners.end();
}

void AddListener(ListenerList& list, UIEventListener& listener)
{
    list.listeners.push_back(&listener);
}

void EraseListener(ListenerList& list, const UIEventListener& listener)
{
    const auto found = std::ranges::find(list.listeners, &listener);
    if (found == list.listeners.end())
        return;
    list.listeners.erase(found);
    for (ListenerList::sDispatch* dispatch = list.dispatching; dispatch; dispatch = dispatch->outer)
        std::ranges::replace(dispatch->copy, &listener, static_cast<UIEventListener*>(nullptr));
}

bool DispatchEvent(ListenerList& list, const UIEvent& event)
{
    ListenerList::sDispatch dispatch{{list.listeners.begin(), list.listeners.end()}, list.dispatching, &list};
    // The list points at the frame only while it runs: it is unlinked before the return, or the list is gone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    list.dispatching = &dispatch;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    bool handled = false;
    for (std::size_t i = 0; i < dispatch.copy.size() && !handled && dispatch.list; ++i)
    {
        if (UIEventListener* listener = dispatch.copy[i])
            handled = listener->HandleEvent(event);
    }
    if (dispatch.list)
        dispatch.list->dispatching = dispatch.outer;
    return handled;
}

} // namespace UI
