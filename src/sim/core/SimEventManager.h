#pragma once

#include "sim/core/Fwd.h"

#include <vector>

namespace Sim
{

/// Delivers simulation events at once, in the order in which the listeners were added. A listener may send events and
/// add or remove listeners; one added during a delivery misses that event.
class cSimEventManager
{
public:
    /// As in `AddListener<&TriggerManager::OnSimEvent>(*this)`.
    template <auto Method, class Listener>
    void AddListener(Listener& listener)
    {
        listeners.push_back({&listener, [](void* object, const cSimEvent& event) {
                                 (static_cast<Listener*>(object)->*Method)(event);
                             }});
    }
    void RemoveListener(const void* listener);

    void Send(const cSimEvent& event);

private:
    struct sListener
    {
        void* object;
        void (*call)(void*, const cSimEvent&);
    };

    std::vector<sListener> listeners;
    int deliveryDepth = 0;
};

} // namespace Sim
