#pragma once

#include "util/Message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

/// Carries messages from any thread to listeners on the main thread, in posting order.
class AppMessageBus
{
public:
    using Listener = std::function<void(const sMessage&)>;
    using ListenerId = std::uint32_t;

    /// Ids count up from 1. Listeners may be added and removed during a delivery.
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);

    void Post(sMessage message);
    /// Delivers what has been posted so far. What the listeners post waits for the next call.
    void Dispatch();

private:
    void Deliver(const sMessage& message);

    std::mutex messageMutex;
    std::vector<sMessage> posted;
    std::vector<sMessage> delivering;

    std::recursive_mutex listenerMutex;
    std::map<ListenerId, std::shared_ptr<Listener>> listeners;
    ListenerId lastId = 0;
};
