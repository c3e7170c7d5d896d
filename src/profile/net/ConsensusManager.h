#pragma once

#include "profile/net/LockstepTypes.h"

#include <cstdint>
#include <vector>

namespace Net
{

class PacketDispatcher;
struct Peer;

/// Event ids of this range announce that player id - first leaves; their data are the player's last inputs.
constexpr std::uint32_t kFirstLeaveEvent = 1000;
constexpr std::uint32_t kLastLeaveEvent = 1256;
constexpr bool IsLeaveEvent(std::uint32_t eventId)
{
    return eventId >= kFirstLeaveEvent && eventId <= kLastLeaveEvent;
}

/// Agrees with every peer on timed game events: each peer raises an event, the latest proposed time wins, ties going
/// to the highest peer id, and the event succeeds once every peer that still plays has raised it.
class ConsensusManager
{
public:
    enum class Status : std::uint32_t
    {
        NotExist = 0,
        Pending = 1,
        Success = 2,
        Failed = 3,
    };

    struct Event
    {
        std::uint32_t eventId = 0;
        std::uint32_t time = 0;
        std::vector<std::uint8_t> data;
        Status status = Status::NotExist;
        std::int32_t winningPeer = 0;
        std::vector<std::uint32_t> raisedPeers;
        std::vector<std::uint32_t> pendingPeers;
    };

    struct sNext
    {
        Status status = Status::NotExist;
        const Event* event = nullptr;
    };

    ConsensusManager(const PacketDispatcher& packetDispatcher, const std::vector<Peer>& controllerPeers)
        : dispatcher(packetDispatcher), peers(controllerPeers)
    {
    }

    void RaiseEventInternal(const ConsensusEventData& raised, std::uint32_t peer);
    void EvaluateEventInternal(Event& event);
    void PopEvent(std::uint32_t eventId);
    /// The event with the smallest time; among equal times a later id replaces a choice that has already succeeded.
    sNext NextEvent() const;

    const Event* Find(std::uint32_t eventId) const;
    /// Every player of the peer has a leave event here, in whatever status.
    bool IsDropped(const Peer& peer) const;
    const std::vector<Event>& Events() const { return events; }

    static const char* StatusName(Status status);

private:
    void InsertEvent(const ConsensusEventData& raised, std::uint32_t peer);
    void RaiseAgain(Event& event, const ConsensusEventData& raised, std::uint32_t peer);
    const Peer* FindPeer(std::uint32_t peerNumber) const;
    bool IsDroppedPeerId(std::uint32_t peerNumber) const;
    void LogEvent(const Event& event) const;
    void LogRaisedPeers(const Event& event) const;
    void LogPendingPeers(const Event& event) const;

    const PacketDispatcher& dispatcher;
    const std::vector<Peer>& peers;
    std::vector<Event> events; ///< By event id.
};

} // namespace Net
