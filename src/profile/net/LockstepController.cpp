#include "profile/net/LockstepController.h"

#include "util/BinaryWriter.h"
#include "util/Serializer.h"

#include <algorithm>

namespace Net
{

LockstepController::LockstepController(std::unique_ptr<ILockstepGame> lockstepGame, std::int32_t snapshotRetention,
                                       std::uint32_t checksumInterval, std::string dumpFolder)
    : retention(snapshotRetention), checksumEvery(checksumInterval), folder(std::move(dumpFolder)),
      game(std::move(lockstepGame)), simulationTick(game->GetTick())
{
}

void LockstepController::HandOver(ConfirmedState& from)
{
    confirmed.streams = from.streams;
    confirmed.events.insert(confirmed.events.end(), from.events.begin(), from.events.end());
    from.events.clear();
    confirmed.targetTick = from.targetTick;
    confirmed.predictionTickAtTarget = from.predictionTickAtTarget;
    confirmed.stepBudget = from.stepBudget;
    confirmed.lastSyncedTick = from.lastSyncedTick;
    confirmed.desyncTick = from.desyncTick;
    confirmed.targetChanged = std::exchange(from.targetChanged, false);
}

void LockstepController::CheckDesync()
{
    if (std::exchange(confirmed.targetChanged, false))
        game->OnTargetChanged();
    if (confirmed.desyncTick != ConfirmedState::kNoDesync && !desyncProcessed)
    {
        ProcessDesync(static_cast<std::uint32_t>(confirmed.desyncTick));
        desyncProcessed = true;
    }
    if (used.empty())
        return;
    std::uint32_t keep = used.back()->tick;
    if (!desyncProcessed && retention > 0)
        keep = std::min(keep, confirmed.lastSyncedTick);
    FreeSnapshotsBefore(keep);
}

void LockstepController::Step()
{
    PrepareStepping();
    if (confirmed.stepBudget != ConfirmedState::kNoStepping)
        StepTicks();
    for (auto& [playerId, stream] : confirmed.streams)
        stream.DropBelow(game->GetTick());
    simulationTick = game->GetTick();
}

// A budget of n steps n + 1 ticks at most, so that 0 still moves on.
void LockstepController::StepTicks()
{
    for (std::uint64_t pass = 0; pass <= confirmed.stepBudget; ++pass)
    {
        const std::uint32_t tick = game->GetTick();
        ApplyEventsAt(tick);
        if (confirmed.targetTick <= tick)
            return;
        FeedInputs(tick);
        game->StepOneTick();
        AfterTick();
    }
}

void LockstepController::PrepareStepping()
{
    game->BeginStepping(1);
    sLockstepStepRecord& record = game->StepRecord();
    record.enabledSystems = 0xFFFFFFFF;
    record.enabledSystems &= kLockstepSystems;
    game->SetStepMode(0);
}

void LockstepController::ApplyEventsAt(std::uint32_t tick)
{
    std::erase_if(confirmed.events, [this, tick](const ConsensusEventData& event) {
        if (event.time != tick)
            return false;
        game->ApplyEvent(event);
        return true;
    });
}

void LockstepController::FeedInputs(std::uint32_t tick)
{
    for (const auto& [playerId, stream] : confirmed.streams)
    {
        if (!stream.Has(tick))
            return;
        game->SetInput(playerId, stream.inputs[tick - stream.firstTick]);
    }
}

void LockstepController::AfterTick()
{
    const std::uint32_t tick = game->GetTick();
    if (checksumEvery == 0 || tick % checksumEvery != 0)
        return;
    SimSnapshot& snapshot = TakeFreeSnapshot();
    snapshot.tick = tick;
    BinaryWriter writer;
    cSerializer serializer(writer);
    game->Serialize(serializer);
    snapshot.data = writer.TakeBytes();
    used.push_back(&snapshot);
    newChecksums.push_back({tick, Crc32(snapshot.data)});
}

SimSnapshot& LockstepController::TakeFreeSnapshot()
{
    if (free.empty())
        return *snapshots.emplace_back(std::make_unique<SimSnapshot>());
    SimSnapshot* snapshot = free.back();
    free.pop_back();
    return *snapshot;
}

void LockstepController::FreeSnapshotsBefore(std::uint32_t tick)
{
    const auto firstKept = std::ranges::lower_bound(used, tick, {}, &SimSnapshot::tick);
    for (auto snapshot = used.begin(); snapshot != firstKept; ++snapshot)
    {
        (*snapshot)->Clear();
        free.push_back(*snapshot);
    }
    used.erase(used.begin(), firstKept);
}

SimSnapshot* LockstepController::FindSnapshot(std::uint32_t tick) const
{
    const auto found = std::ranges::lower_bound(used, tick, {}, &SimSnapshot::tick);
    return found != used.end() && (*found)->tick == tick ? *found : nullptr;
}

} // namespace Net
