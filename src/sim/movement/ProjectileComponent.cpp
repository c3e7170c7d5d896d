#include "sim/movement/ProjectileComponent.h"

#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/Holding.h"
#include "sim/movement/MovementNames.h"
#include "sim/movement/SwingPointControllers.h"
#include "sim/perception/LightManager.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace Sim
{
namespace
{

constexpr cHashedString kThrownWhileAiming{0x3B6B4E33};
constexpr float kLookAheadSeconds = 2.0f * kTickSeconds;

bool IsRecalling(const cGameItem& thrower)
{
    return thrower.HasStateTag(Movement::kRecallingRopeTag);
}

void HandleAtOnce(const cGameItem& item, cHashedString event)
{
    if (item.GetStateGraph())
        item.GetStateGraph()->HandleEvent(event);
}

} // namespace

void ProjectileComponent::PostUpdate()
{
    cGameItem* thrower = GetThrower();
    if (thrower && GetItem().GetPhysics() && ShouldContinue(*thrower))
        Fly(*thrower);
    else if (flight.active)
        ReleaseRope();
}

void ProjectileComponent::OnItemDestroyed()
{
    EndFlight();
    if (cLightManager* lights = GetSimulation().GetLightManager())
        lights->RemoveOccluders(GetItem().GetId());
}

bool ProjectileComponent::GetValue(cHashedString key, sValue& out) const
{
    if (key != kThrownWhileAiming)
        return false;
    const cGameItem* thrower = GetThrower();
    const TargetingComponent* targeting = thrower ? thrower->GetTargeting() : nullptr;
    const sProjectileFlight* record = targeting ? targeting->FindProjectileFlight(flight.serial) : nullptr;
    out = sValue(record && record->thrownWhileAiming);
    return true;
}

void ProjectileComponent::Launch(const sProjectileFlight& record)
{
    flight = record;
    nextPoint = 0;
    arrived = false;
    leadPoint.reset();
}

const sProjectileAttributes& ProjectileComponent::Attributes() const
{
    return *GetItem().GetAttributes().projectile;
}

cGameItem* ProjectileComponent::GetThrower() const
{
    return GetSimulation().FindGameItem(GetItem().State().rootOwnerId);
}

cGameItem* ProjectileComponent::GetTargetItem() const
{
    return GetSimulation().FindGameItem(flight.targetItemId);
}

sSwingPoint* ProjectileComponent::GetTargetSwingPoint() const
{
    return FindSwingPoint(GetSimulation(), flight.swingPointId);
}

bool ProjectileComponent::IsSwingPointFreeFor(const cGameItem& thrower) const
{
    const sSwingPoint* point = GetTargetSwingPoint();
    return point && point->IsFreeFor(thrower.GetId());
}

bool ProjectileComponent::IsWithinReach(Vect2 point) const
{
    return GetItem().GetPosition().DistanceSq(point) <= Attributes().collideDistance * Attributes().collideDistance;
}

bool ProjectileComponent::ShouldContinue(const cGameItem& thrower) const
{
    if (IsRecalling(thrower) || (arrived && !Attributes().pullParentOnCollide))
        return true;
    if (!HasFlight() || (thrower.GetTargeting() && !thrower.GetTargeting()->FindProjectileFlight(flight.serial)))
        return false;
    if (flight.kind == FlightKind::Item)
        return GetTargetItem() != nullptr;
    return flight.kind != FlightKind::SwingPoint || IsSwingPointFreeFor(thrower);
}

Vect2 ProjectileComponent::GetFlightTarget(const cGameItem& thrower)
{
    if (IsRecalling(thrower))
        return thrower.GetPosition();
    if (flight.kind == FlightKind::Item && GetTargetItem())
        return LeadTarget(*GetTargetItem());
    if (flight.kind == FlightKind::SwingPoint && GetTargetSwingPoint())
        return GetTargetSwingPoint()->position;
    return flight.targetPoint;
}

Vect2 ProjectileComponent::LeadTarget(const cGameItem& target)
{
    const Vect2 aimPoint = Combat::GetTargetPoint(target);
    const Physics::cTrajectory* path = target.GetPhysics() ? &target.GetPhysics()->Body().trajectory : nullptr;
    if (!path || path->segments.empty())
        return aimPoint;

    if (!leadPoint)
    {
        const cPhysicsComponent& physics = *GetItem().GetPhysics();
        Vect2 meeting;
        const bool meets = path->FindInterceptPoint(physics.GetPosition(), physics.GetVelocity().Length(),
                                                    Attributes().collideDistance, meeting);
        leadPoint = meets ? meeting : aimPoint;
    }
    return *leadPoint;
}

void ProjectileComponent::Fly(cGameItem& thrower)
{
    if (flight.swingPointId != kNoAcrobaticNode)
    {
        if (!IsSwingPointFreeFor(thrower))
            return ReleaseRope();
        GetSimulation().GetAcrobaticsManager()->OccupyNode(flight.swingPointId, thrower.GetId());
    }

    if (arrived)
        return WatchPull(thrower);
    const Vect2 target = GetFlightTarget(thrower);
    const bool onLastLeg = flight.active && nextPoint + 2 >= flight.pathPoints.size();
    if ((onLastLeg || IsRecalling(thrower)) && IsWithinReach(target))
        Arrive(thrower, target);
    else
        Steer(thrower, target);
}

/// The projectile passes through everything and keeps its speed; only its heading bends.
void ProjectileComponent::Steer(cGameItem& thrower, Vect2 target)
{
    cPhysicsComponent& physics = *GetItem().GetPhysics();
    physics.SetIgnoreCollision(true);
    physics.SuppressContactEvents(true);
    physics.Body().ResetContacts();

    const bool followsPath = flight.pathPoints.size() > 2 && !IsRecalling(thrower);
    if (followsPath && !AdvanceAlongPath(target))
        return Arrive(thrower, flight.pathPoints.back());

    const Vect2 ahead = (followsPath ? flight.pathPoints[nextPoint] : target) - physics.GetPosition();
    if (ahead.LengthSq() > 0.0f)
        physics.Body().velocity = ahead.Normalized() * physics.GetVelocity().Length();
}

/// Moves on from a point that is about to be passed. False once the path has run out.
bool ProjectileComponent::AdvanceAlongPath(Vect2 target)
{
    const cPhysicsComponent& physics = *GetItem().GetPhysics();
    const Vect2 point = flight.pathPoints[nextPoint];
    const Vect2 previous = nextPoint > 0 ? flight.pathPoints[nextPoint - 1] : target;
    const Vect2 soon = physics.GetPosition() + physics.GetVelocity() * kLookAheadSeconds;
    if ((point - soon).Dot(point - previous) <= 0.0f)
        ++nextPoint;
    return nextPoint < flight.pathPoints.size();
}

void ProjectileComponent::Arrive(cGameItem& thrower, Vect2 target)
{
    cPhysicsComponent& physics = *GetItem().GetPhysics();
    physics.SetIgnoreCollision(false);
    physics.SuppressContactEvents(false);
    physics.SetMotionController(nullptr);
    GetItem().SendStateGraphEvent("onprojectilecollide"_hash);

    if (IsRecalling(thrower))
        StopAt(target);
    Land(target);

    const sProjectileFlight record = flight;
    if (Attributes().releaseOnCollide)
        EndFlight();
    arrived = true;
    if (record.swingPointId != kNoAcrobaticNode && Attributes().pullParentOnCollide && !IsRecalling(thrower))
        PullParent(thrower, record);
}

void ProjectileComponent::Land(Vect2 target)
{
    cPhysicsComponent& physics = *GetItem().GetPhysics();
    if (flight.kind == FlightKind::Item)
        KnockTargetAway();
    else if (flight.kind == FlightKind::Ground)
        physics.SetPosition(physics.GetPosition(), false); // Finds the contacts, now that it collides again.
    else if (flight.swingPointId != kNoAcrobaticNode)
        StopAt(target);
    else
        physics.SetPosition(target, false);
}

void ProjectileComponent::StopAt(Vect2 point)
{
    GetItem().GetPhysics()->SetPosition(point, false);
    GetItem().GetPhysics()->Body().velocity = {};
}

/// Only another projectile is light enough.
void ProjectileComponent::KnockTargetAway() const
{
    const cGameItem* target = GetTargetItem();
    if (!target || !target->GetPhysics() || !target->GetAttributes().tags.Contains("projectile"_hash))
        return;
    Vect2& velocity = target->GetPhysics()->Body().velocity;
    velocity = flight.direction.Normalized() * (GetItem().GetPhysics()->GetVelocity().Length() - velocity.Length());
}

void ProjectileComponent::PullParent(cGameItem& thrower, const sProjectileFlight& record)
{
    const sSwingPoint* point = FindSwingPoint(GetSimulation(), record.swingPointId);
    cPhysicsComponent* physics = thrower.GetPhysics();
    if (!point || !point->IsFreeFor(thrower.GetId()) || !physics)
        return thrower.SendStateGraphEvent("onprojectilecancel"_hash);

    // The way was clear from where the rope was thrown.
    constexpr auto kPassable = Physics::kEdgeOneWay | Physics::kEdgeStairs | Physics::kEdgeVent;
    Physics::sSegmentHit hit;
    if (!record.pathPoints.empty() &&
        physics->GetWorld().SegmentCast(physics->GetPosition(), point->position, hit, kPassable))
        physics->SetPosition(record.pathPoints.front(), true);

    physics->SetMotionController(std::make_unique<PullToSwingPointController>(
        point->id, physics->Body().def.maxFallSpeed, Attributes().pullParentAcceleration));
    if (!thrower.IsDead())
        GetSimulation().GetAcrobaticsManager()->OccupyNode(point->id, thrower.GetId());
    HandleAtOnce(thrower, "onprojectilepulled"_hash);
}

void ProjectileComponent::WatchPull(cGameItem& thrower)
{
    if (!Attributes().pullParentOnCollide || !HasFlight())
        return;
    if (!thrower.GetPhysics() || !thrower.GetPhysics()->GetMotionController())
        return ReleaseRope();
    if (!IsWithinReach(thrower.GetPosition()))
        return;

    GetItem().SendStateGraphEvent(Movement::kPullArrivedEvent);
    HandleAtOnce(thrower, Movement::kPullArrivedEvent);
    thrower.GetPhysics()->SetMotionController(nullptr);
    if (GetTargetSwingPoint() && thrower.GetAcrobatics())
        thrower.GetAcrobatics()->GrabSwingPoint(*GetTargetSwingPoint());
    EndFlight();
}

void ProjectileComponent::ReleaseRope()
{
    if (cGameItem* thrower = GetThrower())
    {
        thrower->SendStateGraphEvent("onprojectilecancel"_hash);
        GetItem().SendStateGraphEvent("onprojectilecancel"_hash);
        RemoveMotionController(*thrower, MotionType::Pull);
    }
    EndFlight();
}

void ProjectileComponent::EndFlight()
{
    const cGameItem* thrower = GetThrower();
    if (thrower && flight.active && thrower->GetTargeting())
        thrower->GetTargeting()->ReleaseProjectile(flight.serial);
    Launch({});
}

} // namespace Sim
