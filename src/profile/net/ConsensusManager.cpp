#include "profile/net/ConsensusManager.h"

#include "profile/net/NetCore.h"
#include "profile/net/NetLog.h"
#include "profile/net/P2PPeer.h"

#include <algorithm>

namespace Net
{
namespace
{

constexpr std::size_t kDumpLineLength = 128;

bool Contains(const std::vector<std::uint32_t>& peerIds, std::uint32_t peer)
{
    return std::ranges::find(peerIds, peer) != peerIds.end();
}

} // namespace

void ConsensusManager::RaiseEventInternal(const ConsensusEventData& raised, std::uint32_t peer)
{
    NetLog("ConsensusManager::RaiseEventInternal - eventID %u (time %u) from peerID %d", raised.eventId, raised.time,
           static_cast<std::int32_t>(peer));
    const auto place = std::ranges::lower_bound(events, raised.eventId, {}, &Event::eventId);
    if (place == events.end() || place->eventId != raised.eventId)
        return InsertEvent(raised, peer);

    Event& event = *place;
    if (event.status != Status::Pending)
        NetLog("\teventID has invalid status %s", StatusName(event.status));
    else if (!Contains(event.pendingPeers, peer))
        NetLog("\tPeerID should not be participating in event synchronization!  Ignoring.");
    else if (Contains(event.raisedPeers, peer))
        NetLog("\tPeerID is already in the confirmed peer list!  Ignoring.");
    else
        RaiseAgain(event, raised, peer);
}

void ConsensusManager::InsertEvent(const ConsensusEventData& raised, std::uint32_t peer)
{
    Event event{.eventId = raised.eventId,
                .time = raised.time,
                .data = raised.data,
                .status = Status::Pending,
                .winningPeer = static_cast<std::int32_t>(peer),
                .raisedPeers = {peer}};
    for (const Peer& other : peers)
        if (other.peerNumber != peer)
            event.pendingPeers.push_back(other.peerNumber);
    const std::uint32_t localPeer = dispatcher.LocalPeerId();
    if (peer != localPeer)
        event.pendingPeers.push_back(localPeer);

    const auto place = std::ranges::lower_bound(events, raised.eventId, {}, &Event::eventId);
    Event& inserted = *events.insert(place, std::move(event));
    LogEvent(inserted);
    EvaluateEventInternal(inserted);
}

void ConsensusManager::RaiseAgain(Event& event, const ConsensusEventData& raised, std::uint32_t peer)
{
    event.pendingPeers.erase(std::ranges::find(event.pendingPeers, peer));
    event.raisedPeers.push_back(peer);
    const auto raiser = static_cast<std::int32_t>(peer);
    if (raised.time > event.time || (raised.time == event.time && raiser > event.winningPeer))
    {
        event.time = raised.time;
        event.data = raised.data;
        event.winningPeer = raiser;
    }
    LogEvent(event);
    EvaluateEventInternal(event);
}

void ConsensusManager::EvaluateEventInternal(Event& event)
{
    if (event.status != Status::Pending)
        return;
    for (const std::uint32_t pending : event.pendingPeers)
    {
        if (pending == dispatcher.LocalPeerId())
            return;
        const Peer* peer = FindPeer(pending);
        if (!peer)
        {
            event.status = Status::Failed;
            NetLog("ConsensusManager::EvaluateEventInternal -- no PeerInfo found for peerID %u", pending);
            return LogEvent(event);
        }
        if (!IsDropped(*peer))
            return;
    }
    NetLog("ConsensusManager::EvaluateEventInternal -- evaluating eventID %u", event.eventId);
    event.status = Status::Success;
    LogEvent(event);
}

void ConsensusManager::PopEvent(std::uint32_t eventId)
{
    const auto found = std::ranges::find(events, eventId, &Event::eventId);
    if (found == events.end())
        return;
    NetLog("ConsensusManager::PopEvent -- popping event %u", eventId);
    events.erase(found);
}

ConsensusManager::sNext ConsensusManager::NextEvent() const
{
    const Event* chosen = nullptr;
    for (const Event& event : events)
        if (!chosen || event.time < chosen->time || (event.time == chosen->time && chosen->status == Status::Success))
            chosen = &event;
    return chosen ? sNext{chosen->status, chosen} : sNext{};
}

const ConsensusManager::Event* ConsensusManager::Find(std::uint32_t eventId) const
{
    const auto found = std::ranges::find(events, eventId, &Event::eventId);
    return found == events.end() ? nullptr : &*found;
}

bool ConsensusManager::IsDropped(const Peer& peer) const
{
    return std::ranges::all_of(
        peer.players, [this](const Peer::sPlayer& player) { return Find(kFirstLeaveEvent + player.playerId); });
}

const char* ConsensusManager::StatusName(Status status)
{
    constexpr const char* kNames[] = {"NotExist", "Pending", "Success", "Failed"};
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kNames) ? kNames[index] : "";
}

const Peer* ConsensusManager::FindPeer(std::uint32_t peerNumber) const
{
    const auto found = std::ranges::find(peers, peerNumber, &Peer::peerNumber);
    return found == peers.end() ? nullptr : &*found;
}

bool ConsensusManager::IsDroppedPeerId(std::uint32_t peerNumber) const
{
    const Peer* peer = FindPeer(peerNumber);
    return peer && IsDropped(*peer);
}

void ConsensusManager::LogEvent(const Event& event) const
{
    cLineBuffer<kDumpLineLength> line;
    line.Append("\tConsensusManager::Event( eventID = %u, time = %u, data = %u bytes ) status is %s", event.eventId,
                event.time, static_cast<std::uint32_t>(event.data.size()), StatusName(event.status));
    NetLog("%s", line.c_str());
    LogRaisedPeers(event);
    LogPendingPeers(event);
    if (event.data.empty())
        return;
    line.Clear();
    line.Append("\t\tEvent Data: %u bytes (CRC = %u)", static_cast<std::uint32_t>(event.data.size()),
                Crc32(event.data));
    NetLog("%s", line.c_str());
}

void ConsensusManager::LogRaisedPeers(const Event& event) const
{
    cLineBuffer<kDumpLineLength> line;
    line.Append("\t\tRaised: ");
    for (std::size_t index = 0; index < event.raisedPeers.size(); ++index)
    {
        const auto peer = static_cast<std::int32_t>(event.raisedPeers[index]);
        line.Append("%s%d%s%s", index == 0 ? "" : ", ", peer, peer == event.winningPeer ? "*" : "",
                    IsDroppedPeerId(event.raisedPeers[index]) ? "(D)" : "");
    }
    NetLog("%s", line.c_str());
}

void ConsensusManager::LogPendingPeers(const Event& event) const
{
    cLineBuffer<kDumpLineLength> line;
    line.Append("\t\tPending: ");
    for (std::size_t index = 0; index < event.pendingPeers.size(); ++index)
        line.Append("%s%d%s", index == 0 ? "" : ", ", static_cast<std::int32_t>(event.pendingPeers[index]),
                    IsDroppedPeerId(event.pendingPeers[index]) ? "(D)" : "");
    NetLog("%s", line.c_str());
}

} // namespace Net
