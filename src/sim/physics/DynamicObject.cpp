#include "sim/physics/DynamicObject.h"

#include "sim/core/Simulation.h"
#include "sim/physics/Brush.h"
#include "sim/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Physics
{
namespace
{

constexpr float kStationaryDistanceSq = 0.1f;
constexpr float kPredictionTime = 4.0f;
constexpr float kPredictionStep = 0.1f;

bool IsBetweenSides(const AABB& bounds, Vect2 point)
{
    return point.x >= bounds.min.x && point.x <= bounds.max.x;
}

} // namespace

cDynamicObject::cDynamicObject(cPhysicsWorld& owner, std::int32_t bodyId, const sBodyDef& definition)
    : cPhysicsEntity(owner, bodyId), def(definition)
{
}

void cDynamicObject::Update(float dt)
{
    trajectoryComputed = false;
    if (def.fixed || dormant)
    {
        stationary = true;
        return;
    }

    BeginStep();
    bool placed = false;
    if (supported)
    {
        RideSupport();
        placed = !paused && UpdateGroundMovement(dt);
        trajectory.Reset();
    }
    if (!paused)
        Integrate(dt, placed);

    const AABB& bounds = world.GetLevelBounds();
    if (!def.mayLeaveLevelBounds && IsBetweenSides(bounds, startPosition) && !IsBetweenSides(bounds, position))
    {
        position.x = startPosition.x;
        velocity.x = 0.0f;
    }

    stationary = !teleported && position.DistanceSq(startPosition) < kStationaryDistanceSq;
    teleported = false;
    if (supported)
        lastSupport = support;
    else
        groundSpeed = 0.0f;
}

void cDynamicObject::BeginStep()
{
    startPosition = position;
    wasSupported = supported;
    previousSupport = support;
    wasAtLedge = atLedge;
    impacts.clear();
}

void cDynamicObject::RideSupport()
{
    const cBrush* brush = world.FindBrush(support.edge.brushId);
    if (brush && !brush->IsStationary())
        position = brush->GetTransform().TransformPoint(brush->GetPreviousInverse().TransformPoint(startPosition));
}

/// `placed` says that walking has already put the body where it belongs.
void cDynamicObject::Integrate(float dt, bool placed)
{
    if (!supported)
        ApplyGravity(dt);
    if (force != Vect2{} && def.mass != 0.0f)
        velocity += force * dt / def.mass;
    force = {};

    const bool flies = velocityRequested || !placed;
    if (velocityRequested)
        ApplyVelocityRequest();
    if (flies)
        position += velocity * dt;
    if (def.rail)
        KeepOnRail();
}

void cDynamicObject::ApplyGravity(float dt)
{
    if (def.gravity == Vect2{})
        return;
    // Tested before it is added, so a fall settles a little above the limit.
    if (velocity.Dot(def.gravity.Normalized()) < def.maxFallSpeed)
        velocity += def.gravity * dt;
    if (velocity.y < 0.0f)
        fallDistance -= dt * velocity.y;
}

void cDynamicObject::ApplyVelocityRequest()
{
    velocity = requestedVelocity;
    if (const cBrush* platform = world.FindBrush(GetFollowedBrushId()))
    {
        const float boost = requestedVelocity.Normalized().Dot(platform->GetVelocity());
        if (boost > 0.0f)
            velocity += platform->GetVelocity().Normalized() * boost;
    }
    supported = false;
    velocityRequested = false;
}

void cDynamicObject::KeepOnRail()
{
    const float centre = def.railCentre.x;
    if (!Math::IsNearZero(std::abs(position.x - centre) - def.railDistance))
        position.x = centre > position.x ? centre - def.railDistance : centre + def.railDistance;
}

void cDynamicObject::AddMove(Vect2 request)
{
    requestedVelocity = velocityRequested ? requestedVelocity + request : request;
    velocityRequested = true;
}

void cDynamicObject::Teleport(Vect2 point)
{
    position = startPosition = point;
    force = {};
    supported = false;
    teleported = true;
    contacts.clear();
    if (IsColliding())
    {
        CollideWithEdges();
        PushOut();
    }
}

void cDynamicObject::ResetContacts()
{
    contacts.clear();
    impacts.clear();
    support = {};
    supported = false;
    squeezed = false;
}

void cDynamicObject::ResetMotion()
{
    velocity = force = requestedVelocity = {};
    velocityRequested = false;
    groundSpeed = fallDistance = 0.0f;
}

void cDynamicObject::AddIgnoredBrush(std::int32_t brushId)
{
    if (!IgnoresBrush(brushId))
        ignoredBrushes.insert(std::ranges::upper_bound(ignoredBrushes, brushId), brushId);
}

void cDynamicObject::RemoveIgnoredBrush(std::int32_t brushId)
{
    std::erase(ignoredBrushes, brushId);
}

bool cDynamicObject::IgnoresBrush(std::int32_t brushId) const
{
    return std::ranges::binary_search(ignoredBrushes, brushId);
}

const cTrajectory& cDynamicObject::GetTrajectory()
{
    ComputeTrajectory();
    return trajectory;
}

void cDynamicObject::ComputeTrajectory()
{
    if (trajectoryComputed || def.fixed)
        return;
    trajectory.SimulateWithParams(&world, def.maxFallSpeed, kPredictionTime, kPredictionStep, def.ignoreOneWay,
                                  def.ignoreVents, world.GetSimulation().GetTime(), position, velocity, def.gravity);
    trajectoryComputed = true;
}

} // namespace Physics
