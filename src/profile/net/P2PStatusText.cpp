#include "profile/net/P2PController.h"

#include <algorithm>

namespace Net
{

void P2PController::BuildStatusText()
{
    CopyStatistics();
    statusText.Clear();
    statusText.Append("TargetTick [%u] SimTick [%u] Prediction [+%d] TDelta[%.2f]\n", confirmed.targetTick,
                      simulationTick, static_cast<std::int32_t>(predictionTick - simulationTick),
                      static_cast<double>(averageTimeDelta));
    statusText.Append("Sync [%u %% %u] Desync [%d]\n", confirmed.lastSyncedTick, settings.checksumInterval,
                      confirmed.desyncTick);
    const sTickRange local = RangeOf(localPlayerIds);
    statusText.Append("Local, Inputs [%u-%u]\n", local.first, local.end);
    const Peer* waitingFor = AppendPeerLines();
    AppendWaitingReason(waitingFor, local);
}

void P2PController::CopyStatistics()
{
    sTickRange all = streams.empty() ? sTickRange{} : kWidestRange;
    for (const auto& [playerId, stream] : streams)
        Include(all, playerId);
    statistics = {.targetTick = confirmed.targetTick,
                  .simulationTick = simulationTick,
                  .predictionTick = predictionTick,
                  .averageTimeDelta = averageTimeDelta,
                  .lastSyncedTick = confirmed.lastSyncedTick,
                  .desyncTick = confirmed.desyncTick,
                  .oldestInputTick = all.first,
                  .allInputsThroughTick = all.end};
}

/// The last peer whose inputs end at the target tick, which may be what the game waits for.
const P2PController::Peer* P2PController::AppendPeerLines()
{
    const Peer* waitingFor = nullptr;
    for (const Peer& peer : peers)
    {
        const sTickRange range = RangeOf(peer);
        statusText.Append("Peer %d '%s', LastSent [%u] LastRcv [%u] InputACK: [%u] crcACK: [%u] Inputs [%u-%u] "
                          "TDelta[%.2f]\n",
                          static_cast<std::int32_t>(peer.peerNumber), peer.name.c_str(), peer.sendSequence,
                          peer.lastReceivedSequence, peer.inputAcknowledgement, peer.checksumAcknowledgement,
                          range.first, range.end, static_cast<double>(peer.TimeDelta()));
        if (range.end == confirmed.targetTick)
            waitingFor = &peer;
    }
    return waitingFor;
}

void P2PController::AppendWaitingReason(const Peer* waitingFor, const sTickRange& local)
{
    const ConsensusManager::sNext next = consensus.NextEvent();
    using Status = ConsensusManager::Status;
    if (next.status == Status::Pending && next.event->time == confirmed.targetTick)
        statusText.Append("\nWaiting for event %d (status %s for tick %u)\n",
                          static_cast<std::int32_t>(next.event->eventId), ConsensusManager::StatusName(next.status),
                          next.event->time);
    else if (next.status == Status::Failed)
        statusText.Append("\nFailed to reach consensus for event %d (status %s for tick %u)\n",
                          static_cast<std::int32_t>(next.event->eventId), ConsensusManager::StatusName(next.status),
                          next.event->time);
    else if (waitingFor)
        statusText.Append("\nWaiting for inputs from peer %s (at %u)\n", waitingFor->name.c_str(),
                          RangeOf(*waitingFor).end);
    else if (local.end == confirmed.targetTick)
        statusText.Append("\nWaiting for local inputs (at %u)\n", local.end);
    else
        statusText.Append("\nWaiting for unknown reason\n");
}

} // namespace Net
