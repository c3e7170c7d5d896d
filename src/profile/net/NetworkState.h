#pragma once

#include "profile/net/NetCore.h"
#include "profile/net/NetEvents.h"
#include "profile/net/RequestQueue.h"
#include "profile/net/SessionInfo.h"

#include <memory>

namespace Net
{

/// Everything the network keeps: the requests, the listeners, the session and the core that serves them.
struct NetworkState
{
    NetworkState() = default;
    NetworkState(const NetworkState&) = delete;
    NetworkState& operator=(const NetworkState&) = delete;
    /// The core goes first, and its game with it.
    ~NetworkState() { core.reset(); }

    RequestQueue requests;
    cNetListeners listeners;
    SessionInfo session;
    std::unique_ptr<INetCore> core;
};

} // namespace Net
