#pragma once

#include "profile/net/ConsensusManager.h"
#include "profile/net/LockstepTypes.h"
#include "profile/net/NetLog.h"
#include "profile/net/P2PPeer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Net
{

class LockstepController;
class Packet_ConsensusEvent;
class Packet_P2PData;
class PacketDispatcher;

/// The lockstep half that talks to the other machines: it keeps every player's input stream, trades inputs and
/// checksums with each peer, agrees on timed events, works out how far the game may step, and spots a desync.
class P2PController
{
public:
    using PeerDesc = Net::PeerDesc;
    using Peer = Net::Peer;
    using InputStream = Net::InputStream;
    using ConfirmedState = Net::ConfirmedState;

    static constexpr std::size_t kMaxLocalPlayers = 4;
    static constexpr std::uint32_t kNoPlayer = 0xFFFFFFFF;
    static constexpr std::size_t kStatusTextLength = 512;

    struct Settings
    {
        std::vector<PeerDesc> remotePeers;
        std::uint32_t maxInputLead = 30;
        float sendInterval = 0.033f; ///< Seconds between two packets to one peer.
        std::uint32_t checksumInterval = 60;
        std::uint32_t localPlayerCount = 1;
        std::uint32_t localPlayerIds[kMaxLocalPlayers] = {0, kNoPlayer, kNoPlayer, kNoPlayer};
    };

    /// What the status text was made from.
    struct sStatistics
    {
        std::uint32_t targetTick = 0;
        std::uint32_t simulationTick = 0;
        std::uint32_t predictionTick = 0;
        float averageTimeDelta = 0.0f;
        std::uint32_t lastSyncedTick = 0;
        std::int32_t desyncTick = ConfirmedState::kNoDesync;
        std::uint32_t oldestInputTick = 0;
        std::uint32_t allInputsThroughTick = 0;
    };

    P2PController(const Settings& settings, PacketDispatcher& packetDispatcher);
    ~P2PController();
    P2PController(const P2PController&) = delete;
    P2PController& operator=(const P2PController&) = delete;

    /// The frame steps, in this order.
    void RaisePendingEvents();
    void AdvanceTarget();
    void UpdateInputWindow();
    void UpdatePeers();
    void UpdateSyncChecking();
    void BuildStatusText();
    void RunFrame();

    /// The game's side.
    void AttachLockstep(std::unique_ptr<LockstepController> controller);
    LockstepController* GetLockstepController() const { return lockstep.get(); }
    void AppendLocalInput(std::uint32_t playerId, std::uint32_t input);
    void QueueLocalEvent(ConsensusEventData event) { pendingEvents.push_back(std::move(event)); }
    void SetPredictionTick(std::uint32_t tick) { predictionTick = tick; }
    void SetStepBudget(std::uint32_t ticks) { stepBudget = ticks; }

    /// What the transport has received from a peer.
    void ReceiveP2PData(std::uint32_t peerNumber, const Packet_P2PData& packet);
    void ReceiveConsensusEvent(std::uint32_t peerNumber, const Packet_ConsensusEvent& packet);

    const char* StatusText() const { return statusText.c_str(); }
    const sStatistics& Statistics() const { return statistics; }
    const InputStreams& Streams() const { return streams; }
    const std::vector<Peer>& Peers() const { return peers; }
    const ConsensusManager& Consensus() const { return consensus; }
    const ConfirmedState& Confirmed() const { return confirmed; }
    const Checksums& LocalChecksums() const { return localChecksums; }
    std::uint32_t SimulationTick() const { return simulationTick; }
    std::uint32_t InputWindowStart() const { return inputWindowStart; }
    std::uint32_t InputWindowEnd() const { return inputWindowEnd; }
    float AverageTimeDelta() const { return averageTimeDelta; }

private:
    /// The oldest first tick and the smallest end tick over some streams.
    struct sTickRange
    {
        std::uint32_t first = 0;
        std::uint32_t end = 0;
    };
    static constexpr sTickRange kWidestRange{0xFFFFFFFF, 0xFFFFFFFF};

    std::uint32_t ConfirmableTick() const;
    std::uint32_t TakeAgreedEvents(std::uint32_t tick);
    void ApplyLeaveEvent(const ConsensusManager::Event& event);
    void StepLockstep(std::uint32_t tick);
    void SendTo(Peer& peer);
    void FillStreamsFor(const Peer& peer, Packet_P2PData& packet) const;
    void FillChecksumsFor(const Peer& peer, Packet_P2PData& packet) const;
    /// False when the tick cannot be decided yet or a desync was found.
    bool CheckChecksum(const sTickChecksum& local);
    void ReportDesync(const sTickChecksum& local);
    void Include(sTickRange& range, std::uint32_t playerId) const;
    sTickRange RangeOf(const std::vector<std::uint32_t>& playerIds) const;
    sTickRange RangeOf(const Peer& peer) const;
    void CopyStatistics();
    const Peer* AppendPeerLines();
    void AppendWaitingReason(const Peer* waitingFor, const sTickRange& local);

    PacketDispatcher& dispatcher;
    Settings settings;
    std::vector<Peer> peers;
    std::vector<std::uint32_t> localPlayerIds;
    ConsensusManager consensus;
    std::unique_ptr<LockstepController> lockstep;
    ConfirmedState confirmed;
    std::uint32_t simulationTick = 0;
    Checksums localChecksums;
    bool targetChanged = false;
    std::uint32_t predictionTick = 0;
    std::uint32_t stepBudget = 0;
    std::vector<ConsensusEventData> pendingEvents;
    std::uint32_t inputWindowEnd = 0;
    std::uint32_t inputWindowStart = 0;
    float averageTimeDelta = 0.0f;
    std::int32_t desyncTickSeen = ConfirmedState::kNoDesync;
    cLineBuffer<kStatusTextLength> statusText;
    sStatistics statistics;
    InputStreams streams;
};

} // namespace Net
