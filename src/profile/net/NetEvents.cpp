#include "profile/net/NetEvents.h"

#include <algorithm>

namespace Net
{

void cNetListeners::Add(NetEventListener& listener)
{
    listeners.push_back(&listener);
}

void cNetListeners::Remove(NetEventListener& listener)
{
    std::erase(listeners, &listener);
}

void cNetListeners::Dispatch(const NetEvent& event)
{
    delivered.clear();
    for (;;)
    {
        const auto next = std::ranges::find_if(listeners, [this](NetEventListener* listener) {
            return std::ranges::find(delivered, listener) == delivered.end();
        });
        if (next == listeners.end())
            return;
        NetEventListener* listener = *next;
        delivered.push_back(listener);
        listener->OnNetEvent(event);
    }
}

} // namespace Net
