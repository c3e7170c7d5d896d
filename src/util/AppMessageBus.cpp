#include "util/AppMessageBus.h"

#include <utility>

AppMessageBus::ListenerId AppMessageBus::AddListener(Listener listener)
{
    const std::lock_guard lock(listenerMutex);
    listeners[++lastId] = std::make_shared<Listener>(std::move(listener));
    return lastId;
}

void AppMessageBus::RemoveListener(ListenerId id)
{
    const std::lock_guard lock(listenerMutex);
    listeners.erase(id);
}

void AppMessageBus::Post(sMessage message)
{
    const std::lock_guard lock(messageMutex);
    posted.push_back(std::move(message));
}

void AppMessageBus::Dispatch()
{
    {
        const std::lock_guard lock(messageMutex);
        delivering.swap(posted);
    }
    for (const sMessage& message : delivering)
        Deliver(message);
    delivering.clear();
}

void AppMessageBus::Deliver(const sMessage& message)
{
    const std::lock_guard lock(listenerMutex);
    // A screen opened by this message must not also receive it.
    const ListenerId newestId = lastId;
    for (auto next = listeners.begin(); next != listeners.end() && next->first <= newestId;)
    {
        // The copy keeps a listener that removes itself alive until it returns.
        const auto [id, listener] = *next;
        (*listener)(message);
        next = listeners.upper_bound(id);
    }
}
