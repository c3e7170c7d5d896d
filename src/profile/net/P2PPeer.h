#pragma once

#include "profile/net/LockstepTypes.h"
#include "profile/net/NetLog.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace Net
{

/// How a game describes another machine and its players.
struct PeerDesc
{
    static constexpr std::size_t kMaxPlayers = 4;

    std::uint32_t playerCount = 0;
    std::uint32_t playerIds[kMaxPlayers] = {};
    std::uint32_t peerNumber = 0;
};

/// What the P2P controller knows of another machine.
struct Peer
{
    using Clock = std::chrono::steady_clock;
    static constexpr std::uint32_t kStillPlaying = 0xFFFFFFFF;
    static constexpr std::size_t kNameLength = 64;

    struct sPlayer
    {
        std::uint32_t playerId = 0;
        std::uint32_t leaveTick = kStillPlaying;
    };

    explicit Peer(const PeerDesc& desc);

    float TimeDelta() const { return receiveTime - echoedTime; }
    bool HasPlayer(std::uint32_t playerId) const;
    sPlayer* FindPlayer(std::uint32_t playerId);

    std::uint32_t sendSequence = 0; ///< Of the last packet sent to it.
    std::uint32_t lastReceivedSequence = 0;
    std::uint32_t inputAcknowledgement = 0;    ///< The tick through which it holds our players' inputs.
    std::uint32_t checksumAcknowledgement = 0; ///< Its latest confirmed checksum tick.
    std::uint32_t echoedTick = 0;              ///< Its simulation tick as last heard, sent back to it.
    std::uint32_t trimTick = 0;                ///< Our simulation tick as it last heard; streams keep what lies after.
    float receiveTime = 0.0f;                  ///< When we last heard from it, sent back to it.
    float echoedTime = 0.0f;                   ///< Its receive time, as it sent it back.
    Checksums receivedChecksums;
    Clock::time_point lastSendTime;
    bool sendFlag = false;
    Clock::time_point createdTime;
    std::vector<sPlayer> players;
    std::uint32_t peerNumber = 0;
    cLineBuffer<kNameLength> name; ///< Its player ids, "/" between them.
};

} // namespace Net
