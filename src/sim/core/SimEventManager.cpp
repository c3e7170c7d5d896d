#include "sim/core/SimEventManager.h"

namespace Sim
{

void cSimEventManager::RemoveListener(const void* listener)
{
    for (sListener& entry : listeners)
        if (entry.object == listener)
            entry.object = nullptr;
    if (deliveryDepth == 0)
        std::erase_if(listeners, [](const sListener& entry) { return !entry.object; });
}

void cSimEventManager::Send(const cSimEvent& event)
{
    ++deliveryDepth;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i)
        if (const sListener listener = listeners[i]; listener.object)
            listener.call(listener.object, event);
    --deliveryDepth;
}

} // namespace Sim
