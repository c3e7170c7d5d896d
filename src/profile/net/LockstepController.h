#pragma once

#include "profile/net/ILockstepGame.h"
#include "profile/net/LockstepTypes.h"
#include "profile/net/SimSnapshot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Net
{

constexpr const char* kDesyncFolder = "log/desyncs/lockstep";

/// The game's half of lockstep play: it steps the game through the ticks that every peer has agreed on, feeding each
/// tick's inputs and events, keeps snapshots of the checksum ticks, and writes the dumps of a desync.
class LockstepController
{
public:
    /// Above 0, `snapshotRetention` keeps the snapshots back to the last synced tick until a desync is dumped.
    LockstepController(std::unique_ptr<ILockstepGame> lockstepGame, std::int32_t snapshotRetention,
                       std::uint32_t checksumInterval, std::string dumpFolder = kDesyncFolder);

    /// Takes the confirmed state after the target tick rose; the events and the target-changed flag move over.
    void HandOver(ConfirmedState& from);
    void CheckDesync();
    void Step();
    /// The checksums of the snapshots taken since the last call.
    Checksums TakeNewChecksums() { return std::exchange(newChecksums, {}); }

    void ProcessDesync(std::uint32_t tick);

    std::uint32_t SimulationTick() const { return simulationTick; }
    const ConfirmedState& Confirmed() const { return confirmed; }
    const std::vector<SimSnapshot*>& Snapshots() const { return used; }
    bool DesyncProcessed() const { return desyncProcessed; }

private:
    void PrepareStepping();
    void StepTicks();
    void ApplyEventsAt(std::uint32_t tick);
    void FeedInputs(std::uint32_t tick);
    void AfterTick();
    SimSnapshot& TakeFreeSnapshot();
    void FreeSnapshotsBefore(std::uint32_t tick);
    SimSnapshot* FindSnapshot(std::uint32_t tick) const;
    void WriteInputListing() const;

    std::int32_t retention;
    std::uint32_t checksumEvery;
    std::string folder;
    std::unique_ptr<ILockstepGame> game;
    ConfirmedState confirmed;
    std::uint32_t simulationTick = 0;
    Checksums newChecksums;
    std::vector<std::unique_ptr<SimSnapshot>> snapshots; ///< Every snapshot, used or free.
    std::vector<SimSnapshot*> used;                      ///< Ascending by tick.
    std::vector<SimSnapshot*> free;
    bool desyncProcessed = false;
};

/// The listing of every stream: a header line, then rows of at most 20 inputs in hexadecimal.
std::string FormatInputListing(const InputStreams& streams);

} // namespace Net
