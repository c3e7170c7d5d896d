#include "sim/scripting/triggers/PlaceTriggers.h"

#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/ActionList.h"
#include "util/Log.h"
#include "util/Serializer.h"

#include <algorithm>

namespace Sim
{
namespace
{

/// How far from its position a point may be and still be tested exactly, squared.
float ReachSq(const SimRegion& region)
{
    constexpr float kMarginSq = 1.5f * 1.5f;
    if (region.kind == SimRegion::Kind::Circle)
        return kMarginSq * region.size.x * region.size.x;
    if (region.kind == SimRegion::Kind::Rectangle || region.kind == SimRegion::Kind::Polygon)
        return kMarginSq * region.size.LengthSq();
    return 0.0f;
}

/// The cheap test before the exact one. Nothing is near a point region, which therefore never fires a trigger.
bool IsNear(const SimRegion& region, Vect2 point)
{
    return point.DistanceSq(region.position) < ReachSq(region);
}

/// Checkpoints skip only what is farther than the reach, so a point region is reached on its very spot.
bool IsNotFar(const SimRegion& region, Vect2 point)
{
    return point.DistanceSq(region.position) <= ReachSq(region);
}

/// A restored trigger starts outside, so it keeps only whole pairs of an entry and an exit.
std::int32_t WholeVisits(std::int32_t count)
{
    return count & ~1;
}

} // namespace

bool CheckpointTrigger::ShouldFire(const Context& context)
{
    if (!owner->triggerEvent && owner->name == simulation.State().checkpoint)
        return false;

    const std::vector<cGameItem*>& players = simulation.GetRegistry().GetPlayerItems();
    if (std::ranges::any_of(players, [](const cGameItem* player) { return player->HasStateTag("dead"_hash); }))
        return false;
    if (owner->region.kind == SimRegion::Kind::None)
        return EvaluateCondition(owner->condition, context);
    return std::ranges::any_of(players, [&region = owner->region](const cGameItem* player) {
        return IsNotFar(region, player->GetPosition()) && region.Contains(player->GetPosition());
    });
}

void CheckpointTrigger::Fire(const Context& context)
{
    owner->Activate(++activationCount, context);
}

void CheckpointTrigger::Serialize(cSerializer& serializer)
{
    SerializeBase(serializer);
    serializer.Serialize("activationCount", activationCount);
    SerializeOwner(serializer);
}

const std::vector<cGameItem*>& RegionTrigger::GetCandidates() const
{
    const cGameItemRegistry& registry = simulation.GetRegistry();
    return owner->watchedTag ? registry.GetItemsWithTag(owner->watchedTag) : registry.GetPlayerItems();
}

bool RegionTrigger::ShouldFire(const Context&)
{
    const std::vector<cGameItem*>& candidates = GetCandidates();
    std::size_t insideCount = 0;
    ItemId lastInside = kNoItem;
    idle = true;
    for (const cGameItem* item : candidates)
    {
        const Vect2 position = item->GetPosition();
        if (!IsNear(owner->region, position))
            continue;
        idle = false;
        if (!owner->region.Contains(position))
            continue;
        ++insideCount;
        lastInside = item->GetId();
        if (!owner->intersectAll)
            break;
    }

    const bool needsAll = owner->intersectAll && !inside;
    const bool nowInside = insideCount > 0 && (!needsAll || insideCount == candidates.size());
    if (nowInside == inside)
        return false;
    inside = nowInside;
    if (inside)
        enteringItem = lastInside;
    return true;
}

void RegionTrigger::Fire(const Context& context)
{
    ExecuteActionList(inside ? owner->enterActions : owner->exitActions, AboutItem(context, enteringItem));
}

void RegionTrigger::Serialize(cSerializer& serializer)
{
    SerializeBase(serializer);
    SerializeOwner(serializer);
    if (serializer.IsReading())
        count = WholeVisits(count);
}

DistanceTrigger::DistanceTrigger(cSimulation& owningSimulation, const SpawnDistanceTriggerAction* action,
                                 std::int32_t firings, ItemId watchedItem)
    : OwnedTrigger(owningSimulation, action, firings), watched(watchedItem)
{
}

bool DistanceTrigger::ShouldFire(const Context&)
{
    const cGameItem* player = simulation.GetPlayerItem();
    if (!player || IsCoolingDown())
        return false;

    const cGameItem* item = simulation.FindGameItem(watched);
    if (!item || !item->GetPhysics())
    {
        count = 0;
        return false;
    }
    return HasSettledOnNewSide(player->GetPosition().DistanceSq(item->GetPosition()) <
                               owner->distance * owner->distance);
}

// A slowed first tick fires before its tick count moves, so both parts of the time say whether it has fired.
bool DistanceTrigger::IsCoolingDown() const
{
    return lastFireTime != sSimTime{} && SecondsSinceLastFire() <= owner->cooldown;
}

bool DistanceTrigger::HasSettledOnNewSide(bool isNear)
{
    const float now = simulation.GetTime().Seconds();
    if (isNear != rawInside)
    {
        rawInside = isNear;
        rawChangeTime = now;
    }
    if (rawInside == reportedInside || now - rawChangeTime <= owner->delay)
        return false;
    reportedInside = rawInside;
    return true;
}

void DistanceTrigger::Fire(const Context& context)
{
    cGameItem* item = simulation.FindGameItem(watched);
    if (reportedInside)
        LogInfo(LogChannel::Game, "DistanceTrigger::Execute -- ENTER [%u]", id);
    else
        LogInfo(LogChannel::Game, "DistanceTrigger::Execute -- EXIT [%u]", id);
    ExecuteActionList(reportedInside ? owner->enterActions : owner->exitActions, item ? Context::Of(*item) : context);
}

void DistanceTrigger::Serialize(cSerializer& serializer)
{
    SerializeBase(serializer);
    SerializeOwner(serializer);
    serializer.Serialize("item", watched);
    if (serializer.IsReading())
        count = WholeVisits(count);
}

} // namespace Sim
