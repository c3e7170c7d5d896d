#include "sim/physics/MotionControllers.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/Brush.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Sim
{
namespace
{

/// Turns the momentum of a body that lands on a spring into a force.
constexpr float kLandingKick = 30.0f;
constexpr float kArrivalDistanceSq = 10.0f;
constexpr cHashedString kEffectPathEndEvent{0x9AB2C3F6u};

/// What those who land and stand on the brush press down with, as a force along y.
float LoadOn(const Physics::cBrush& brush)
{
    const Physics::cPhysicsWorld& world = brush.GetWorld();
    float load = 0.0f;
    for (const Physics::sObjectContact& contact : brush.GetContacts())
    {
        const Physics::cDynamicObject* rider = world.FindDynamicObject(contact.bodyId);
        if (!rider)
            continue;
        load += kLandingKick * contact.impulse.y;
        if (rider->IsSupportedBy(brush.GetId()))
            load -= rider->def.mass * Physics::kGravity;
    }
    return load;
}

void Carry(cPhysicsComponent& physics)
{
    physics.SuppressContactEvents(true);
    physics.SetIgnoreGravity(true);
}

void EndEffectPath(cGameItem& item)
{
    item.GetPhysics()->SetMotionController(nullptr);
    item.SendStateGraphEvent(kEffectPathEndEvent);
}

} // namespace

void cSpringController::Attach(cGameItem& item)
{
    anchor = item.GetPosition();
}

void cSpringController::Update(float /*dt*/, cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    const Physics::cBrush* brush = physics.GetDynamicBrush();
    const float stretch = physics.GetPosition().y - anchor.y;
    const float lift = -stiffness * stretch + (brush ? LoadOn(*brush) : 0.0f);
    physics.AddVelocity(physics.GetVelocity() * -damping + Vect2{0.0f, lift});
}

void cRadialController::Update(float dt, cGameItem& item)
{
    if (!(dt > 0.0f))
        return;
    angle += dt * angularSpeed;
    if (!std::isfinite(angle))
        angle = 0.0f;
    else if (angle > Math::kTwoPi)
        angle = std::fmod(angle, Math::kTwoPi);

    Physics::cDynamicObject& body = item.GetPhysics()->Body();
    body.velocity = (centre + Vect2::FromAngle(angle) * radius - body.position) / dt;
}

void PullToPositionController::Update(float dt, cGameItem& item)
{
    item.GetPhysics()->SetIgnoreGravity(true);
    Physics::cDynamicObject& body = item.GetPhysics()->Body();
    if (body.position.DistanceSq(target) < kArrivalDistanceSq)
        return;

    const Vect2 direction = (target - body.position).Normalized();
    const float speed = std::max(direction.Dot(body.velocity), 0.0f);
    if (speed >= maxSpeed)
        return;
    const Vect2 velocity = direction * std::min(speed + acceleration * dt, maxSpeed);
    if (body.supported)
        body.AddMove(velocity);
    else
        body.velocity = velocity;
}

void PullToPositionController::Detach(cGameItem& item)
{
    item.GetPhysics()->SetIgnoreGravity(false);
}

void FollowEffectPathController::Attach(cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    if (!points.empty())
        physics.SetPosition(points.front(), false);
    if (ignoresCollision)
    {
        physics.SetIgnoreCollision(true);
        physics.Body().ResetContacts();
    }
    Carry(physics);
}

void FollowEffectPathController::Update(float dt, cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    Physics::cDynamicObject& body = physics.Body();
    const AABB bounds = item.GetSimulation().GetLevelBounds().Grown(-physics.GetRadius());
    while (nextPoint < points.size() && bounds.Contains(points[nextPoint]) && WouldPassNextPoint(physics, dt))
        ++nextPoint;

    if (nextPoint == points.size())
    {
        EndEffectPath(item);
    }
    else if (bounds.Contains(points[nextPoint]))
    {
        body.velocity = (points[nextPoint] - body.position).Normalized() * body.velocity.Length();
        Carry(physics);
    }
    else
    {
        EndEffectPath(item);
        body.velocity = {};
        physics.SetPosition(Vect2::Max(bounds.min, Vect2::Min(body.position, bounds.max)), true);
    }
}

bool FollowEffectPathController::WouldPassNextPoint(const cPhysicsComponent& physics, float dt) const
{
    const Vect2 target = points[nextPoint];
    const Vect2 leg = target - points[nextPoint > 0 ? nextPoint - 1 : 0];
    return (target - (physics.GetPosition() + physics.GetVelocity() * dt)).Dot(leg) <= 0.0f;
}

void FollowEffectPathController::Detach(cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    physics.SetIgnoreCollision(false);
    physics.SetIgnoreGravity(false);
    physics.SetPosition(physics.Body().startPosition, true);
    physics.SuppressContactEvents(false);
}

void StuckController::Update(float /*dt*/, cGameItem& item)
{
    if (const cGameItem* followed = item.GetSimulation().FindGameItem(followedId))
        item.GetPhysics()->SetPosition({item.GetPosition().x, followed->GetPosition().y + heightAbove}, true);
}

} // namespace Sim
