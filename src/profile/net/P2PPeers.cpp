#include "profile/net/P2PController.h"

#include "profile/net/NetCore.h"
#include "profile/net/Packets.h"

#include <algorithm>

namespace Net
{

void P2PController::UpdatePeers()
{
    std::uint32_t acknowledged = simulationTick;
    std::uint32_t heard = simulationTick;
    for (auto peer = peers.begin(); peer != peers.end();)
    {
        const std::chrono::duration<float> sinceSent = Peer::Clock::now() - peer->lastSendTime;
        if (sinceSent.count() > settings.sendInterval)
            SendTo(*peer);
        const bool playing = std::ranges::any_of(
            peer->players, [this](const Peer::sPlayer& player) { return player.leaveTick > simulationTick; });
        if (!playing)
        {
            NetLog("P2PController::UpdatePeers -- erasing peer %s", peer->name.c_str());
            peer = peers.erase(peer);
            continue;
        }
        acknowledged = std::min(acknowledged, peer->inputAcknowledgement);
        heard = std::min(heard, peer->trimTick);
        ++peer;
    }
    for (auto& [playerId, stream] : streams)
        stream.DropBelow(std::min(acknowledged, heard));
}

void P2PController::SendTo(Peer& peer)
{
    const auto addressee = std::ranges::find_if(peer.players, [this](const Peer::sPlayer& player) {
        return !consensus.Find(kFirstLeaveEvent + player.playerId);
    });
    if (addressee == peer.players.end())
        return;

    Packet_P2PData packet;
    packet.sequence = ++peer.sendSequence;
    packet.lastReceivedSequence = peer.lastReceivedSequence;
    packet.inputAcknowledgement = RangeOf(peer).end;
    packet.predictionTick = predictionTick;
    packet.simulationTick = simulationTick;
    packet.timeEcho = peer.receiveTime;
    packet.tickEcho = peer.echoedTick;
    FillStreamsFor(peer, packet);
    FillChecksumsFor(peer, packet);
    dispatcher.Send(0, addressee->playerId, packet, Delivery::Unreliable);
    peer.lastSendTime = Peer::Clock::now();
    peer.sendFlag = false;
}

void P2PController::FillStreamsFor(const Peer& peer, Packet_P2PData& packet) const
{
    for (const std::uint32_t playerId : localPlayerIds)
    {
        InputStream& copy = packet.streams[playerId] = streams.at(playerId);
        copy.DropBelow(peer.inputAcknowledgement);
    }
}

void P2PController::FillChecksumsFor(const Peer& peer, Packet_P2PData& packet) const
{
    for (const sTickChecksum& local : localChecksums)
        if (peer.checksumAcknowledgement == 0 || local.tick > peer.checksumAcknowledgement)
            packet.checksums.push_back(local);
}

void P2PController::Include(sTickRange& range, std::uint32_t playerId) const
{
    const auto stream = streams.find(playerId);
    const std::uint32_t first = stream == streams.end() ? 0 : stream->second.firstTick;
    const std::uint32_t end = stream == streams.end() ? 0 : stream->second.EndTick();
    range.first = std::min(range.first, first);
    range.end = std::min(range.end, end);
}

P2PController::sTickRange P2PController::RangeOf(const std::vector<std::uint32_t>& playerIds) const
{
    if (playerIds.empty())
        return {};
    sTickRange range = kWidestRange;
    for (const std::uint32_t playerId : playerIds)
        Include(range, playerId);
    return range;
}

P2PController::sTickRange P2PController::RangeOf(const Peer& peer) const
{
    if (peer.players.empty())
        return {};
    sTickRange range = kWidestRange;
    for (const Peer::sPlayer& player : peer.players)
        Include(range, player.playerId);
    return range;
}

} // namespace Net
