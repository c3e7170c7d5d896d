// What an item's body can tell conditions, behaviours and actions about itself and the surface it is on.

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"

#include <algorithm>
#include <cmath>

namespace Sim
{
namespace
{

using Physics::kGroundLimit;
using Physics::kWallLimit;

constexpr cHashedString kWallRunUpValue{0xC9BE64C6u};
constexpr cHashedString kWallRunDownValue{0xB04D767Cu};

constexpr Physics::sSurfaceKind kGround{0.0f, kGroundLimit, {}};
constexpr Physics::sSurfaceKind kWall{kGroundLimit, kWallLimit, {}};
constexpr Physics::sSurfaceKind kClimbableCeiling{kWallLimit, Math::kTwoPi, Physics::kClimbableTag};
/// The highest step that does not break a walkable surface.
constexpr float kMaxStep = 64.0f;

bool IsGround(const Physics::sContact& contact)
{
    return Physics::SlopeAngle(contact.normal) < kGroundLimit;
}

} // namespace

bool cPhysicsComponent::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    if (key != "ground"_hash)
        return false;
    out = HasEdgeTag(argument);
    return true;
}

bool cPhysicsComponent::GetValue(cHashedString key, sValue& out) const
{
    return GetContactValue(key, out) || GetMotionValue(key, out);
}

bool cPhysicsComponent::GetContactValue(cHashedString key, sValue& out) const
{
    switch (key.value)
    {
    case ("onground"_hash).value:
        return Answer(out, contactKind == ContactKind::Ground);
    case ("onwall"_hash).value:
        return Answer(out, contactKind == ContactKind::Wall);
    case ("onceiling"_hash).value:
        return Answer(out, contactKind == ContactKind::Ceiling);
    case ("inair"_hash).value:
        return Answer(out, contactKind == ContactKind::Air);
    case ("istouchingground"_hash).value:
        return Answer(out, std::ranges::any_of(body->contacts, IsGround));
    case ("ononewayplatform"_hash).value:
        return Answer(out, IsOnOneWayPlatform());
    case ("standingonstairs"_hash).value:
        return Answer(out, IsStandingOnStairs());
    case ("facingdownhill"_hash).value:
        return Answer(out, GetGroundNormal().x * (body->facingRight ? 1.0f : -1.0f) > 0.0f);
    case ("supportingcharacter"_hash).value:
        return Answer(out, IsSupportingCharacter());
    case ("supportangle"_hash).value:
        return Answer(out, GetSupportAngle());
    case ("segprojection"_hash).value:
        return Answer(out, body->supported ? body->support.parameter : 0.0f);
    case ("distancetoedge"_hash).value:
        return Answer(out, GetDistanceToEdge(false).value_or(0.0f));
    case ("distancetobackedge"_hash).value:
        return Answer(out, GetDistanceToEdge(true).value_or(0.0f));
    case kWallRunUpValue.value:
        return Answer(out, GetWallRunDistanceA());
    case kWallRunDownValue.value:
        return Answer(out, GetWallRunDistanceB());
    default:
        return false;
    }
}

bool cPhysicsComponent::GetMotionValue(cHashedString key, sValue& out) const
{
    switch (key.value)
    {
    case ("facingright"_hash).value:
    case ("facing"_hash).value:
        return Answer(out, body->facingRight);
    case ("inbounds"_hash).value:
        return Answer(out, IsInsideLevelBounds());
    case ("position"_hash).value:
        return Answer(out, body->position);
    case ("yspeed"_hash).value:
        return Answer(out, body->velocity.y);
    case ("absxspeed"_hash).value:
        return Answer(out, std::abs(body->velocity.x));
    case ("absgroundspeed"_hash).value: {
        const Physics::sPlacedEdge ground = world.PlaceEdge(GetGroundEdge());
        return Answer(out, ground ? std::abs(body->velocity.Dot(ground.Direction())) : 0.0f);
    }
    case ("lasthitgroundspeed"_hash).value:
        return Answer(out, body->impactSpeed);
    case ("lasthitgroundfalldistance"_hash).value:
        return Answer(out, body->impactFallDistance);
    case ("lasthitgroundangle"_hash).value:
        return Answer(out, Vect2{std::abs(body->impactVelocity.x), body->impactVelocity.y}.Angle());
    case ("timetolanding"_hash).value:
        return Answer(out, PredictFlight().GetTimeToLanding(GetSimulation().GetTime()));
    default:
        return false;
    }
}

bool cPhysicsComponent::SetValue(cHashedString key, const sValue& value)
{
    if (key == "gravitymodifier"_hash)
    {
        SetGravityScale(value.Is(ValueType::Float) ? value.AsFloat() : 1.0f);
        return value.Is(ValueType::Float);
    }
    if (!value.Is(ValueType::Bool))
        return false;

    if (key == "ignorecollision"_hash)
        SetIgnoreCollision(value.AsBool());
    else if (key == "facing"_hash)
        SetFacingRight(value.AsBool());
    else if (key == "ignoregravity"_hash)
        SetIgnoreGravity(value.AsBool());
    else
        return false;
    return true;
}

const Physics::sGeoEdge* cPhysicsComponent::FindGroundEdge() const
{
    return world.GetEdge(GetGroundEdge());
}

bool cPhysicsComponent::HasEdgeTag(cHashedString tag) const
{
    const Physics::sGeoEdge* ground = FindGroundEdge();
    return ground && ground->tags.Contains(tag);
}

bool cPhysicsComponent::IsOnOneWayPlatform() const
{
    const Physics::sGeoEdge* ground = FindGroundEdge();
    return ground && ground->oneWay;
}

bool cPhysicsComponent::IsStandingOnStairs() const
{
    const Physics::sGeoEdge* ground = FindGroundEdge();
    return ground && ground->stairs;
}

bool cPhysicsComponent::IsInsideLevelBounds() const
{
    return world.GetLevelBounds().Contains(body->position);
}

std::optional<float> cPhysicsComponent::GetDistanceToEdge(bool back, bool pathingOnly) const
{
    if (!body->supported)
        return std::nullopt;

    // A ceiling's edges run from right to left.
    const bool toTheRight = body->facingRight != back;
    const bool onCeiling = contactKind == ContactKind::Ceiling;
    const float run =
        world.MeasureSurfaceRun(GetSurfacePoint(), {.forward = toTheRight != onCeiling, .pathingOnly = pathingOnly},
                                onCeiling ? kClimbableCeiling : kGround, 0.0f);
    const AABB& bounds = world.GetLevelBounds();
    return std::min(run, std::abs(body->position.x - (toTheRight ? bounds.max.x : bounds.min.x)));
}

float cPhysicsComponent::GetWallRunDistanceA() const
{
    return MeasureWallRun(true);
}
float cPhysicsComponent::GetWallRunDistanceB() const
{
    return MeasureWallRun(false);
}

float cPhysicsComponent::MeasureWallRun(bool upward) const
{
    if (contactKind != ContactKind::Wall || !body->supported)
        return 0.0f;
    const bool edgeRunsUp = body->support.normal.x < 0.0f;
    return world.MeasureSurfaceRun(GetSurfacePoint(), {.forward = edgeRunsUp == upward}, kWall, 0.0f);
}

bool cPhysicsComponent::IsEdgeReachable(const Physics::sSurfacePoint& target) const
{
    return world.IsConnectedAlongSurface(GetSurfacePoint(), target, kGroundLimit, kMaxStep);
}

bool cPhysicsComponent::IsEdgeReachableWithin(const Physics::sSurfacePoint& target) const
{
    return world.IsOnSameSurfaceAhead(GetSurfacePoint(), target, true) ||
           world.IsOnSameSurfaceAhead(GetSurfacePoint(), target, false);
}

bool cPhysicsComponent::IsSurfaceConnectedTo(const cPhysicsComponent& other) const
{
    // A fixed body has no support, so the ground under it stands in.
    Physics::sSurfacePoint here = GetSurfacePoint();
    if (def.fixed && !RayCastDown(body->position, here))
        return false;
    return world.IsConnectedAlongSurface(other.GetSurfacePoint(), here, kGroundLimit, kMaxStep, attachedBrushId);
}

bool cPhysicsComponent::RayCastDown(Vect2 from, Physics::sSurfacePoint& hit) const
{
    if (!world.RayCast(from, {0.0f, -1.0f}, hit.edge))
        return false;
    hit.point = from;
    return true;
}

bool cPhysicsComponent::BodiesOverlap(const cGameItem& other) const
{
    const cPhysicsComponent* physics = other.GetPhysics();
    if (!physics)
        return false;
    const float reach = body->def.radius + physics->body->def.radius;
    return body->position.DistanceSq(physics->GetPosition()) <= reach * reach;
}

/// Empty while the body is supported.
const Physics::cTrajectory& cPhysicsComponent::PredictFlight() const
{
    return body->supported ? body->trajectory : body->GetTrajectory();
}

Vect2 cPhysicsComponent::GetPredictedPosition(float secondsAhead) const
{
    const Physics::cTrajectory& flight = PredictFlight();
    if (flight.segments.empty())
        return body->position + body->velocity * secondsAhead;
    return flight.GetPositionAfter(sSimTime::DeltaSeconds(GetSimulation().GetTime(), flight.startTime) + secondsAhead);
}

} // namespace Sim
