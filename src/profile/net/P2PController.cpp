#include "profile/net/P2PController.h"

#include "profile/net/LockstepController.h"
#include "profile/net/NetCore.h"
#include "profile/net/Packets.h"
#include "util/BinaryReader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Net
{

P2PController::P2PController(const Settings& controllerSettings, PacketDispatcher& packetDispatcher)
    : dispatcher(packetDispatcher), settings(controllerSettings), consensus(packetDispatcher, peers)
{
    for (const PeerDesc& desc : settings.remotePeers)
    {
        const Peer& peer = peers.emplace_back(desc);
        for (const Peer::sPlayer& player : peer.players)
            streams.try_emplace(player.playerId);
    }
    const std::uint32_t localCount = std::min<std::uint32_t>(settings.localPlayerCount, kMaxLocalPlayers);
    for (std::uint32_t index = 0; index < localCount; ++index)
    {
        localPlayerIds.push_back(settings.localPlayerIds[index]);
        streams.try_emplace(settings.localPlayerIds[index]);
    }
}

P2PController::~P2PController() = default;

void P2PController::RunFrame()
{
    RaisePendingEvents();
    AdvanceTarget();
    UpdateInputWindow();
    UpdatePeers();
    UpdateSyncChecking();
    BuildStatusText();
}

void P2PController::RaisePendingEvents()
{
    for (const ConsensusEventData& event : pendingEvents)
    {
        consensus.RaiseEventInternal(event, dispatcher.LocalPeerId());
        dispatcher.Send(0, 0, Packet_ConsensusEvent(event), Delivery::ReliableOrdered);
    }
    pendingEvents.clear();
}

void P2PController::AdvanceTarget()
{
    confirmed.streams = streams;
    const std::uint32_t tick = TakeAgreedEvents(ConfirmableTick());
    if (lockstep)
        StepLockstep(tick);
}

std::uint32_t P2PController::ConfirmableTick() const
{
    if (streams.empty())
        return 0;
    std::uint32_t tick = std::numeric_limits<std::uint32_t>::max();
    for (const auto& [playerId, stream] : streams)
        tick = std::min(tick, stream.EndTick());
    return std::min(tick, predictionTick);
}

std::uint32_t P2PController::TakeAgreedEvents(std::uint32_t tick)
{
    for (;;)
    {
        const ConsensusManager::sNext next = consensus.NextEvent();
        if (!next.event)
            return tick;
        if (next.status != ConsensusManager::Status::Success)
            return std::min(tick, next.event->time);
        if (IsLeaveEvent(next.event->eventId))
            ApplyLeaveEvent(*next.event);
        const std::uint32_t eventId = next.event->eventId;
        confirmed.events.push_back({.eventId = eventId, .time = next.event->time});
        consensus.PopEvent(eventId);
    }
}

void P2PController::ApplyLeaveEvent(const ConsensusManager::Event& event)
{
    const std::uint32_t playerId = event.eventId - kFirstLeaveEvent;
    const auto owner = std::ranges::find_if(peers, [playerId](const Peer& peer) { return peer.HasPlayer(playerId); });
    if (owner == peers.end())
        return;

    BinaryReader reader(event.data);
    const std::uint32_t firstTick = reader.ReadVarint();
    std::vector<std::uint32_t> inputs(reader.CheckCount(reader.ReadVarint(), sizeof(std::uint32_t)));
    reader.Read(inputs.data(), inputs.size() * sizeof(std::uint32_t));
    if (reader.Ok())
        streams[playerId].AppendContinuing(firstTick, inputs);
    owner->FindPlayer(playerId)->leaveTick = event.time;
}

void P2PController::StepLockstep(std::uint32_t tick)
{
    if (tick > confirmed.targetTick)
    {
        confirmed.targetTick = tick;
        confirmed.predictionTickAtTarget = predictionTick;
        confirmed.stepBudget = stepBudget;
        confirmed.targetChanged = std::exchange(targetChanged, false);
        lockstep->HandOver(confirmed);
    }
    lockstep->CheckDesync();
    lockstep->Step();
    MergeChecksums(localChecksums, lockstep->TakeNewChecksums());
    simulationTick = lockstep->SimulationTick();
}

void P2PController::UpdateInputWindow()
{
    inputWindowEnd = simulationTick + settings.maxInputLead;
    for (const ConsensusManager::Event& event : consensus.Events())
        if (event.status == ConsensusManager::Status::Pending &&
            std::ranges::find(event.pendingPeers, dispatcher.LocalPeerId()) != event.pendingPeers.end())
            inputWindowEnd = std::min(inputWindowEnd, event.time);
    inputWindowStart = simulationTick;

    float deltas = 0.0f;
    for (const Peer& peer : peers)
        deltas += peer.TimeDelta();
    averageTimeDelta = peers.empty() ? 0.0f : deltas / static_cast<float>(peers.size());
    desyncTickSeen = confirmed.desyncTick;
}

void P2PController::AttachLockstep(std::unique_ptr<LockstepController> controller)
{
    lockstep = std::move(controller);
}

void P2PController::AppendLocalInput(std::uint32_t playerId, std::uint32_t input)
{
    if (std::ranges::find(localPlayerIds, playerId) != localPlayerIds.end())
        streams[playerId].inputs.push_back(input);
}

void P2PController::ReceiveP2PData(std::uint32_t peerNumber, const Packet_P2PData& packet)
{
    const auto peer = std::ranges::find(peers, peerNumber, &Peer::peerNumber);
    if (peer == peers.end() || packet.sequence <= peer->lastReceivedSequence)
        return;

    peer->lastReceivedSequence = packet.sequence;
    peer->inputAcknowledgement = packet.inputAcknowledgement;
    peer->echoedTick = packet.simulationTick;
    peer->trimTick = packet.tickEcho;
    peer->echoedTime = packet.timeEcho;
    peer->receiveTime = std::chrono::duration<float>(Peer::Clock::now() - peer->createdTime).count();
    MergeChecksums(peer->receivedChecksums, packet.checksums);
    for (const auto& [playerId, stream] : packet.streams)
        if (peer->HasPlayer(playerId))
            streams[playerId].AppendContinuing(stream.firstTick, stream.inputs);
}

void P2PController::ReceiveConsensusEvent(std::uint32_t peerNumber, const Packet_ConsensusEvent& packet)
{
    consensus.RaiseEventInternal(packet.event, peerNumber);
}

} // namespace Net
