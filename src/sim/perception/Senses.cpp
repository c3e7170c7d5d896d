#include "sim/perception/Senses.h"

#include "sim/ai/SoundPathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>

namespace AI
{
namespace
{

using Sim::cGameItem;

constexpr cHashedString kTripsMotionSensorsTag{0x85B79133};
constexpr int kHearingNodeBudget = 100;

bool IsOriginBlocked(const sSenseCone& cone, const cGameItem& owner)
{
    const Physics::cPhysicsWorld* world = owner.GetSimulation().GetPhysicsWorld();
    Physics::sSegmentHit hit;
    return world && world->SegmentCast(owner.GetPosition(), cone.frame.TransformPoint(cone.a), hit,
                                       Physics::kEdgeOneWay | Physics::kEdgeVent);
}

bool CanTripMotionCone(const cGameItem& item, const cGameItem& owner)
{
    if (item.IsDead())
        return false;
    return item.IsCharacter() || (owner.GetAttributes().tags.Contains("targetai"_hash) &&
                                  item.GetAttributes().tags.Contains(kTripsMotionSensorsTag));
}

void UpdateMotionList(sSenses& senses, const sSenseCone& cone)
{
    cGameItem& owner = *senses.owner;
    boost::container::small_vector<Sim::ItemId, 16> inCone;
    const auto visit = [&](cGameItem* item) {
        if (!CanTripMotionCone(*item, owner))
            return true;
        const bool wasSeen = std::ranges::count(senses.motionList, item->GetId()) > 0;
        const bool isSeen = cone.Test(owner, *item, senses.defaultOneWays, false, true);
        if (isSeen)
            inCone.push_back(item->GetId());
        if (isSeen != wasSeen)
            item->SendStateGraphEvent(isSeen ? "onmotionstart"_hash : "onmotionend"_hash);
        return true;
    };
    owner.GetSimulation().GetRegistry().ForEachItemInRadius(cone.frame.TransformPoint(cone.a), cone.c.Length(), visit);
    senses.motionList.assign(inCone.begin(), inCone.end());
}

bool IsStandingStill(const cGameItem& item)
{
    return item.HasStateTag("idle"_hash) || item.HasStateTag("stopping"_hash);
}

} // namespace

void sSenses::AddCone(const sSenseCone& definition)
{
    sSenseCone& cone = cones.emplace_back(definition);
    // Until the next sensor update places it, the cone covers nothing.
    cone.frame = Matrix23::Scale({});
    cone.originBlocked = false;
    cone.rendered = cone.isRendered;
}

void sSenses::RemoveAllCones()
{
    if (std::ranges::any_of(cones, &sSenseCone::detectMovement))
    {
        for (const Sim::ItemId id : motionList)
            if (cGameItem* item = owner->GetSimulation().FindGameItem(id))
                item->SendStateGraphEvent("onmotionend"_hash);
        motionList.clear();
    }
    cones.clear();
}

void sSenses::UpdateCones()
{
    for (sSenseCone& cone : cones)
    {
        cone.GetFrame(*owner);
        cone.originBlocked = IsOriginBlocked(cone, *owner);
        if (cone.detectMovement)
            UpdateMotionList(*this, cone);
    }
}

bool CanSee(const sSenses& senses, cGameItem& target, bool allowPeripheral, bool staticLightIsEnough)
{
    const float near = senses.proximityRadius;
    if (near > 0.0f && senses.owner->GetPosition().DistanceSq(target.GetPosition()) <= near * near)
        return true;
    return std::ranges::any_of(senses.cones, [&](const sSenseCone& cone) {
        if ((cone.peripheral && !allowPeripheral) || (cone.detectMovement && IsStandingStill(target)))
            return false;
        return cone.Test(*senses.owner, target, senses.defaultOneWays, senses.sightPassesVents, staticLightIsEnough);
    });
}

bool IsInEarshot(const sSenses& senses, Vect2 point, float radius)
{
    const Sim::cPhysicsComponent* physics = senses.owner->GetPhysics();
    const float reach = senses.hearingRadius + radius;
    return physics && physics->GetSensePoint().DistanceSq(point) <= reach * reach;
}

bool CanHear(const sSenses& senses, Vect2 point, float radius, float maxDistance)
{
    if (senses.hearingRadius <= 0.0f || !IsInEarshot(senses, point, radius))
        return false;

    const Sim::cSimulation& simulation = senses.owner->GetSimulation();
    const Vect2 listener = senses.owner->GetPosition();
    const Physics::cPhysicsWorld* world = simulation.GetPhysicsWorld();
    Physics::sSegmentHit hit;
    if (world && !world->SegmentCast(listener, point, hit, Physics::kEdgeOneWay))
        return true;
    cSoundPathfinder* pathfinder = simulation.GetSoundPathfinder();
    return pathfinder && pathfinder->IsAudible(point, listener, maxDistance, kHearingNodeBudget, false);
}

} // namespace AI
