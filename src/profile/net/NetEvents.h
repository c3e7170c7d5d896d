#pragma once

#include <cstdint>
#include <vector>

namespace Net
{

enum class NetEventType : std::uint32_t
{
    SessionEnded = 1,
    RequestComplete = 2,
    SessionPlayerUpdated = 3,
    SessionPlayerJoined = 4,
    SessionPlayerLeft = 5,
    SessionCustomDataUpdated = 6,
    GameEnded = 7,
};

enum class RequestResult : std::uint32_t
{
    Done = 0,
    Refused = 1,
    NotInGame = 3,
};

/// What the network tells its listeners. Built on the stack and delivered by reference.
struct NetEvent
{
    explicit NetEvent(NetEventType eventType) : type(eventType) {}
    virtual ~NetEvent() = default;

    NetEventType type;
};

struct NetEvent_SessionEnded final : NetEvent
{
    NetEvent_SessionEnded() : NetEvent(NetEventType::SessionEnded) {}
};

struct NetEvent_RequestComplete final : NetEvent
{
    NetEvent_RequestComplete(std::uint32_t code, RequestResult outcome)
        : NetEvent(NetEventType::RequestComplete), requestCode(code), result(outcome)
    {
    }

    std::uint32_t requestCode;
    RequestResult result;
};

struct NetEvent_SessionPlayerUpdated final : NetEvent
{
    explicit NetEvent_SessionPlayerUpdated(std::uint32_t index)
        : NetEvent(NetEventType::SessionPlayerUpdated), slot(index)
    {
    }

    std::uint32_t slot;
};

struct NetEvent_SessionPlayerJoined final : NetEvent
{
    explicit NetEvent_SessionPlayerJoined(std::uint32_t index)
        : NetEvent(NetEventType::SessionPlayerJoined), slot(index)
    {
    }

    std::uint32_t slot;
};

struct NetEvent_SessionPlayerLeft final : NetEvent
{
    NetEvent_SessionPlayerLeft(std::uint32_t index, std::uint32_t number)
        : NetEvent(NetEventType::SessionPlayerLeft), slot(index), slotNumber(number)
    {
    }

    std::uint32_t slot;
    std::uint32_t slotNumber; ///< As the request gave it.
};

struct NetEvent_SessionCustomDataUpdated final : NetEvent
{
    NetEvent_SessionCustomDataUpdated() : NetEvent(NetEventType::SessionCustomDataUpdated) {}
};

struct NetEvent_GameEnded final : NetEvent
{
    NetEvent_GameEnded() : NetEvent(NetEventType::GameEnded) {}
};

class NetEventListener
{
public:
    virtual ~NetEventListener() = default;
    virtual void OnNetEvent(const NetEvent& event) = 0;
};

/// The registered listeners. Main thread only.
class cNetListeners
{
public:
    void Add(NetEventListener& listener);
    void Remove(NetEventListener& listener);

    /// Calls every listener that is registered when the scan reaches it once, also when listeners come and go
    /// during the calls.
    void Dispatch(const NetEvent& event);

private:
    std::vector<NetEventListener*> listeners;
    std::vector<NetEventListener*> delivered;
};

} // namespace Net
