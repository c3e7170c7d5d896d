#include "sim/movement/SwingingComponent.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/movement/Holding.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/physics/PhysicsWorld.h"

namespace Sim
{
namespace
{

constexpr float kRestSpeedSq = 0.1f * kUnitsPerMetre;
constexpr float kAttachAngle = Math::Radians(45.0f);

Vect2 LimitSpeed(Vect2 velocity, float maxSpeed)
{
    if (velocity.LengthSq() < kRestSpeedSq)
        return {};
    return velocity.Length() > maxSpeed ? velocity.Normalized() * maxSpeed : velocity;
}

} // namespace

void SwingingComponent::Update(float dt)
{
    cPhysicsComponent* physics = GetItem().GetPhysics();
    if (!swinging || !physics)
        return;

    const Vect2 rope = pivot - (physics->GetPosition() + Attributes().offset);
    const Vect2 inward = rope.Normalized();
    StopReelAtLimits(rope.Length());
    const Vect2 velocity = SwingVelocity(inward.Perpendicular(), dt) + inward * reelSpeed;
    physics->Body().velocity = LimitSpeed(velocity, Attributes().maxSwingSpeed);

    if (physics->IsSupported())
        physics->Body().AddMove(physics->GetGroundNormal() * Attributes().groundPushSpeed);
    if (!GetItem().HasStateTag("swinging"_hash))
        StopSwinging();
}

void SwingingComponent::AttachToGround()
{
    if (!GetItem().GetPhysics())
        return;
    Vect2 direction = Vect2::FromAngle(kAttachAngle);
    if (!GetItem().IsFacingRight())
        direction.x = -direction.x;

    const Vect2 position = GetItem().GetPosition();
    Vect2 end = position + direction * Attributes().maxDistance;
    // The way back finds edges that face away, such as a platform's top.
    if (CastRope(position, end, end) || CastRope(end, position, end))
        StartSwinging(end);
}

void SwingingComponent::StartSwinging(Vect2 point)
{
    pivot = point;
    swinging = true;
    SetBodyCarried(GetItem(), true);
    GetItem().SendStateGraphEvent("onswing"_hash);
}

void SwingingComponent::StopSwinging()
{
    swinging = false;
    SetBodyCarried(GetItem(), false);
}

const sSwingingAttributes& SwingingComponent::Attributes() const
{
    return *GetItem().GetAttributes().swinging;
}

Vect2 SwingingComponent::SwingVelocity(Vect2 tangent, float dt)
{
    Vect2 velocity = tangent * GetItem().GetPhysics()->GetVelocity().Dot(tangent);
    velocity += tangent * Vect2{0.0f, -Physics::kGravity}.Dot(tangent) * dt;

    // The tangent points left below the pivot. The stored speed itself flips, so a steady push is set every tick.
    if (GetItem().IsFacingRight())
        swingSpeed = -swingSpeed;
    velocity += tangent * swingSpeed * dt;
    if (Math::IsNearZero(swingSpeed))
        velocity += velocity * -Attributes().damping * dt;
    return velocity;
}

void SwingingComponent::StopReelAtLimits(float ropeLength)
{
    if (reelSpeed < 0.0f ? ropeLength > Attributes().maxDistance : ropeLength < Attributes().minDistance)
        reelSpeed = 0.0f;
}

/// Any hit moves `end`; only an edge with the right tag takes the rope.
bool SwingingComponent::CastRope(Vect2 from, Vect2 to, Vect2& end) const
{
    const Physics::cPhysicsWorld& world = GetItem().GetPhysics()->GetWorld();
    Physics::sSegmentHit hit;
    if (!world.SegmentCast(from, to, hit))
        return false;
    end = hit.point;
    const Physics::sGeoEdge* edge = world.GetEdge(hit.edge);
    return !Attributes().groundTag || (edge && edge->tags.Contains(Attributes().groundTag));
}

} // namespace Sim
