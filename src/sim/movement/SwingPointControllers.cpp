#include "sim/movement/SwingPointControllers.h"

#include "sim/core/GameItem.h"
#include "sim/movement/MovementNames.h"
#include "sim/physics/PhysicsComponent.h"

#include <algorithm>

namespace Sim
{
namespace
{

constexpr float kCloseEnoughSq = 10.0f;

/// A body on the ground ignores its velocity until a request lifts it off.
void SetOff(cPhysicsComponent& physics, Vect2 velocity)
{
    if (physics.GetGroundEdge().IsValid())
        physics.Body().AddMove(velocity);
    else
        physics.Body().velocity = velocity;
}

} // namespace

void HangFromSwingPointController::Update(float, cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    const sSwingPoint* point = FindSwingPoint(item.GetSimulation(), pointId);
    if (!point)
        return physics.SetMotionController(nullptr);

    physics.SetIgnoreGravity(true);
    const Vect2 rope = physics.GetPosition() - point->position;
    if (item.HasStateTag("stealthkill"_hash))
        return SetRopeLength(rope.Length());

    const bool keepsDirection = rope.LengthSq() > 0.0f && item.HasStateTag(Movement::kKeepDangleDirectionTag);
    const Vect2 ropeEnd = point->position + (keepsDirection ? rope.Normalized() : Vect2{0.0f, -1.0f}) * ropeLength;
    if (physics.GetPosition().DistanceSq(ropeEnd) >= kCloseEnoughSq)
        physics.SetPosition(ropeEnd, true);
}

void HangFromSwingPointController::Attach(cGameItem& item)
{
    if (sSwingPoint* point = FindSwingPoint(item.GetSimulation(), pointId))
        point->hanger = item.GetId();
}

void HangFromSwingPointController::Detach(cGameItem& item)
{
    if (sSwingPoint* point = FindSwingPoint(item.GetSimulation(), pointId))
        point->hanger = kNoItem;
    item.GetPhysics()->SetIgnoreGravity(false);
}

void PullToSwingPointController::Update(float dt, cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    physics.SetIgnoreGravity(true);
    const sSwingPoint* point = FindFreePoint(item);
    if (!point || !item.HasStateTag(Movement::kPulledToSwingPointTag))
        return physics.SetMotionController(nullptr);

    const Vect2 rope = point->position - physics.GetPosition();
    const Vect2 direction = rope.Normalized();
    const float speed = std::max(physics.GetVelocity().Dot(direction), 0.0f);
    if (rope.LengthSq() >= kCloseEnoughSq && speed < maxSpeed)
        SetOff(physics, direction * std::min(speed + acceleration * dt, maxSpeed));
}

void PullToSwingPointController::Attach(cGameItem& item)
{
    if (const sSwingPoint* point = FindFreePoint(item); point && acceleration <= 0.0f)
        SetOff(*item.GetPhysics(), (point->position - item.GetPosition()).Normalized() * maxSpeed);
}

void PullToSwingPointController::Detach(cGameItem& item)
{
    item.GetPhysics()->SetIgnoreGravity(false);
    Vect2& velocity = item.GetPhysics()->Body().velocity;
    if (!item.HasStateTag(Movement::kPulledToSwingPointTag))
        velocity = {};
    else if (velocity.y < 0.0f)
        velocity = velocity.Normalized();
}

const sSwingPoint* PullToSwingPointController::FindFreePoint(const cGameItem& item) const
{
    const sSwingPoint* point = FindSwingPoint(item.GetSimulation(), pointId);
    return point && point->IsFreeFor(item.GetId()) ? point : nullptr;
}

} // namespace Sim
