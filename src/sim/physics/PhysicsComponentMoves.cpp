// Moves along the ground that an item does not steer: timed moves to a target, and being pushed aside.

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"

#include <algorithm>
#include <cmath>

namespace Sim
{
namespace
{

constexpr float kArrivalDistance = 1.0f;
constexpr float kPushSearchRange = 200.0f;
constexpr float kMaxPushPerTick = 10.0f * kUnitsPerMetre / kTicksPerSecond;
/// Pushes even those that cannot be pushed.
constexpr cHashedString kBlockPassTag = "blockpass"_hash;

bool ResistsPushing(const cGameItem& item)
{
    return item.HasStateTag("cantbepushed"_hash) ||
           (item.GetAttributes().tags.Contains("cantbepushed"_hash) && !item.HasStateTag("canbepushed"_hash));
}

/// Friction stays off afterwards, until whatever next sets a speed turns it on.
void Halt(Physics::cDynamicObject& body)
{
    body.groundSpeed = 0.0f;
    body.frictionOn = false;
}

} // namespace

void cPhysicsComponent::StartMoveToItem(const cGameItem& target, float distance, float time, bool onlyWhileTooClose)
{
    StartMoveToPoint(target.GetPosition(), distance, time, onlyWhileTooClose);
    move.targetId = target.GetId();
}

void cPhysicsComponent::StartMoveToPoint(Vect2 point, float distance, float time, bool onlyWhileTooClose)
{
    move = {.active = true,
            .onlyWhileTooClose = onlyWhileTooClose,
            .distance = distance,
            .timeLeft = time,
            .targetPoint = point};
}

void cPhysicsComponent::UpdateMoveTo(float dt)
{
    if (const cGameItem* target = GetSimulation().FindGameItem(move.targetId))
        move.targetPoint = target->GetPosition();
    move.active = StepMoveTo(dt);
    move.timeLeft -= dt;
    if (!move.active)
        Halt(*body);
}

/// Sets the ground speed that finishes the move on time. False when the move is over.
bool cPhysicsComponent::StepMoveTo(float dt)
{
    if (contactKind == ContactKind::Air || !body->supported)
        return false;
    const Vect2 offset = move.targetPoint - body->position;
    const float shortfall = move.distance - std::abs(offset.Dot(body->support.normal.Perpendicular()));
    if (std::abs(shortfall) <= kArrivalDistance || move.timeLeft < kTickSeconds)
        return false;
    if (move.onlyWhileTooClose && shortfall <= 0.0f)
        return true;

    const bool targetAhead = (contactKind == ContactKind::Ground && IsFacingPoint(move.targetPoint)) ||
                             (contactKind == ContactKind::Wall && offset.y > 0.0f) ||
                             contactKind == ContactKind::Ceiling;
    const float speed = (targetAhead ? -shortfall : shortfall) / move.timeLeft;
    if (!body->CanWalk(speed * dt))
        return false;
    body->groundSpeed = speed;
    body->frictionOn = false;
    return true;
}

bool cPhysicsComponent::IsPushing() const
{
    const cGameItem& item = GetItem();
    const cTagSet& typeTags = item.GetAttributes().tags;
    if (def.fixed || contactKind != ContactKind::Ground || typeTags.Contains("dontpush"_hash) || item.IsDead())
        return false;
    return (typeTags.Contains("push"_hash) && !item.HasStateTag("dontpush"_hash)) || item.HasStateTag("push"_hash) ||
           item.HasStateTag(kBlockPassTag);
}

void cPhysicsComponent::PushNearbyCharacters()
{
    GetSimulation().GetRegistry().ForEachItemInRadius(body->position, kPushSearchRange, [this](cGameItem* other) {
        PushCharacter(*other);
        return true;
    });
}

void cPhysicsComponent::PushCharacter(cGameItem& other)
{
    const cGameItem& item = GetItem();
    const cPhysicsComponent* pushed = other.GetPhysics();
    if (other.State().team == item.State().team || !pushed || pushed->def.fixed || !other.IsCharacter() ||
        other.IsDead())
        return;

    const Vect2 offset = pushed->GetPosition() - body->position;
    const float reach = pushed->def.radius + def.pushRadius;
    const float distance = offset.Length();
    if (!(offset.LengthSq() < reach * reach && distance > 0.0f))
        return;
    if (ResistsPushing(other) && !item.HasStateTag(kBlockPassTag))
        return;

    Halt(*pushed->body);
    pushed->body->MoveAlongSupport(offset / distance * std::min(reach - distance, kMaxPushPerTick));
    other.SendStateGraphEvent("waspushed"_hash);
}

} // namespace Sim
