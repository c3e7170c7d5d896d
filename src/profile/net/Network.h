#pragma once

#include "profile/net/NetworkState.h"
#include "util/LogFiles.h"
#include "util/Singleton.h"

#include <memory>
#include <optional>

namespace Net
{

/// The network layer: its loggers, its state and its core. It starts before the profile manager and stops after it.
class Network : public cSingleton<Network>
{
public:
    Network();
    ~Network();

    INetCore& GetCore() const { return *state->core; }
    RequestQueue& Requests() const { return state->requests; }
    const SessionInfo& Session() const { return state->session; }

    /// Queues the end of the running game, or tells the listeners at once that there is none.
    void RequestEndGame();

    void AddListener(NetEventListener& listener) { state->listeners.Add(listener); }
    void RemoveListener(NetEventListener& listener) { state->listeners.Remove(listener); }

private:
    struct sLoggers
    {
        sLoggers();
        ~sLoggers();

        // Every network line has level 0, banners and status included: none of them belongs on standard error.
        db::ConsoleLogger console{false};
        std::optional<db::FileLogger> file; ///< Only while logging is on.
    };

    sLoggers loggers;
    std::unique_ptr<NetworkState> state;
};

} // namespace Net
