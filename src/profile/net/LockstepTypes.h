#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Net
{

/// One player's controller inputs for the ticks first tick, first tick + 1, ...
struct InputStream
{
    std::uint32_t firstTick = 0;
    std::vector<std::uint32_t> inputs;

    std::uint32_t EndTick() const { return firstTick + static_cast<std::uint32_t>(inputs.size()); }
    bool Has(std::uint32_t tick) const { return tick >= firstTick && tick < EndTick(); }
    /// Takes the received inputs that continue the stream without a gap.
    void AppendContinuing(std::uint32_t receivedFirstTick, std::span<const std::uint32_t> received);
    /// Forgets the inputs of ticks below `tick`.
    void DropBelow(std::uint32_t tick);

    bool operator==(const InputStream&) const = default;
};

/// Every player's stream, by player id.
using InputStreams = std::map<std::uint32_t, InputStream>;

struct ConsensusEventData
{
    std::uint32_t eventId = 0;
    std::uint32_t time = 0; ///< The tick at which the event happens.
    std::vector<std::uint8_t> data;

    bool operator==(const ConsensusEventData&) const = default;
};

struct sTickChecksum
{
    std::uint32_t tick = 0;
    std::uint32_t checksum = 0;

    bool operator==(const sTickChecksum&) const = default;
};

/// Ascending by tick, one entry a tick.
using Checksums = std::vector<sTickChecksum>;

/// Adds the checksums of ticks not yet present, keeping the order.
void MergeChecksums(Checksums& into, const Checksums& from);

/// What every peer has agreed on, which the lockstep controller steps the game by.
struct ConfirmedState
{
    static constexpr std::int32_t kNoDesync = -1;
    static constexpr std::uint32_t kNoStepping = 0xFFFFFFFF;

    InputStreams streams;
    std::vector<ConsensusEventData> events; ///< Without their data.
    std::uint32_t targetTick = 0;
    std::uint32_t predictionTickAtTarget = 0;
    std::uint32_t stepBudget = 0;
    std::uint32_t lastSyncedTick = 0;
    std::int32_t desyncTick = kNoDesync;
    bool targetChanged = false;
};

/// The CRC-32 of zlib's polynomial.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace Net
