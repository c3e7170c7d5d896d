#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/HitParams.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/MovementNames.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/perception/StealthKillTests.h"
#include "sim/perception/StealthKiller.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/Trajectory.h"
#include "util/Geometry.h"

#include <utility>

namespace Sim
{
namespace
{

constexpr float kFinalApproachSq = 64.0f * 64.0f;
constexpr float kGrabDistanceSq = 10.0f * 10.0f;

bool AreTouching(const cPhysicsComponent& first, const cPhysicsComponent& second)
{
    return first.GetPosition().Distance(second.GetPosition()) <= first.GetRadius() + second.GetRadius();
}

/// On the final approach: whether the leap is at the landing point, has passed it, or will pass it within the tick.
bool HasArrived(const cPhysicsComponent& physics, Vect2 landing, float dt)
{
    const Vect2 position = physics.GetPosition();
    if (physics.GetVelocity().Dot(landing - position) < 0.0f)
        return true;
    const Vect2 next = physics.GetPredictedPosition(dt);
    return Geometry::ClosestPointOnSegment(landing, position, next).DistanceSq(landing) < kGrabDistanceSq;
}

/// Shifts the flight by this tick's share of the distance by which it would miss.
void SteerLeap(cPhysicsComponent& physics, Vect2 landing, float dt)
{
    physics.FacePoint(landing);
    const Physics::cTrajectory& flight = physics.Body().GetTrajectory();
    float nearestTime = 0.0f;
    Vect2 nearest;
    if (flight.FindClosestPoint(landing, &nearestTime, &nearest) < 0.0f)
        return;
    const float remaining = nearestTime - sSimTime::DeltaSeconds(physics.GetSimulation().GetTime(), flight.startTime);
    if (remaining > 0.0f)
        physics.SetPosition(physics.GetPosition() + (landing - nearest) / remaining * dt, true);
}

} // namespace

void cStealthKiller::RunKill(cGameItem& victim, float dt)
{
    StopTargetEffects(&victim);
    if (IsLeap(killTarget.kind))
        DriveLeapKill(victim, dt);
    else if (killTarget.kind == KillKind::Ground && AreTouching(*attacker.GetPhysics(), *victim.GetPhysics()))
    {
        if (attacker.HasStateTag("grappleontouch"_hash))
            GrabVictim(victimSlot, false);
        attacker.GetPhysics()->StopMove();
    }

    const cGrappleComponent* grapple = attacker.GetGrapple();
    if (grapple && grapple->FindSlotOfItem(victim.GetId()) != cGrappleComponent::kNoSlot)
        killTarget = {};
}

void cStealthKiller::DriveLeapKill(cGameItem& victim, float dt)
{
    if (!attacker.HasStateTag(Movement::kDroppingThroughTag) || attacker.IsDead())
        return;
    cPhysicsComponent& physics = *attacker.GetPhysics();
    const Vect2 landing = GetLandingPoint(victim);
    if (physics.GetPosition().DistanceSq(landing) < kFinalApproachSq && HasArrived(physics, landing, dt))
        ExecuteKill(victim, victimSlot, true);
    else if (physics.GetContactKind() == ContactKind::Air)
        SteerLeap(physics, landing, dt);
}

void cStealthKiller::GrabVictim(std::uint32_t slot, bool moveGrappler)
{
    cGameItem* victim = GetVictim();
    if (!victim || !attacker.HasStateTag(kStealthKillTag) || attacker.IsDead() || victim->IsDead())
        return;
    const bool byHand = killTarget.kind == KillKind::Ground || killTarget.kind == KillKind::Area;
    if (byHand && GetAttributes().FindKill(killTarget.kind, killTarget.name))
        ExecuteKill(*victim, slot, moveGrappler);
}

void cStealthKiller::ExecuteKill(cGameItem& victim, std::uint32_t slot, bool moveGrappler)
{
    if (!attacker.GetGrapple())
        return;
    sHitParams hit;
    hit.tags.Add(kStealthKillTag);
    victim.GetCombat()->ApplyHit("onstealthkillgrabbed"_hash, &attacker, hit, attacker.IsFacingRight());
    attacker.GetGrapple()->AttachItem(slot, &victim, moveGrappler);
}

void cStealthKiller::StartTargetEffects(const cGameItem* victim)
{
    SimExternalInterface* presentation = attacker.GetSimulation().GetExternalInterface();
    if (!victim || !presentation)
        return;

    const sStealthAttributes& attributes = GetAttributes();
    if (!attributes.killTargetEffect.IsEmpty())
    {
        sEffectSpawnParams marker;
        marker.effect = attributes.killTargetEffect.GetId();
        marker.ownerId = victim->GetId();
        marker.follow = true;
        marker.attachment = victim->GetTransform();
        marker.local = Matrix23::Translation(victim->GetCombat()->GetAttributes().killTargetOffset);
        targetEffect = presentation->SpawnEffect(marker);
    }
    if (!attributes.killTargetPeg.IsEmpty())
        presentation->AddPegEffect(PEGCategory::Item, {victim->GetId()}, attributes.killTargetPeg.GetId());
}

void cStealthKiller::StopTargetEffects(const cGameItem* victim)
{
    SimExternalInterface* presentation = attacker.GetSimulation().GetExternalInterface();
    if (!presentation)
        return;
    if (targetEffect != kNoEffect)
        presentation->StopEffect(std::exchange(targetEffect, kNoEffect), true);
    if (victim && !GetAttributes().killTargetPeg.IsEmpty())
        presentation->RemovePegEffect(PEGCategory::Item, {victim->GetId()}, GetAttributes().killTargetPeg.GetId());
}

} // namespace Sim
