#include "sim/movement/HorizIncrementMotionController.h"

#include "sim/core/GameItem.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Math.h"

#include <cmath>

namespace Sim
{
namespace
{

constexpr float kMinSpeedToSlow = kUnitsPerMetre;

void Finish(cGameItem& item)
{
    item.SendStateGraphEvent("endmoveincrement"_hash);
    item.GetPhysics()->SetMotionController(nullptr);
}

} // namespace

void HorizIncrementMotionController::Update(float, cGameItem& item)
{
    cPhysicsComponent& physics = *item.GetPhysics();
    Physics::cDynamicObject& body = physics.Body();
    const float speed = std::abs(body.groundSpeed);
    if (speed <= kRestSpeed)
        return Finish(item);

    const Vect2 position = body.position;
    const float heading = (body.groundSpeed > 0.0f) == body.facingRight ? 1.0f : -1.0f;
    const auto hasPassed = [&](float x) { return (position.x - x) * heading > 0.0f; };
    if (!started)
        ChooseTarget(item, heading);

    if (speed > kMinSpeedToSlow && slowCount < increment.slowRepeat && hasPassed(slowPointX))
    {
        ++slowCount;
        physics.ScaleVelocity(increment.slowAmount);
        slowPointX = (targetX + position.x) * increment.slowDistance;
    }
    if (!hasPassed(targetX))
        return;

    physics.SetPosition(body.startPosition, false);
    physics.SetPosition({targetX, position.y}, true);
    body.groundSpeed = 0.0f;
    body.frictionOn = false;
    Finish(item);
}

void HorizIncrementMotionController::Attach(cGameItem& item)
{
    item.SendStateGraphEvent("startmoveincrement"_hash);
}

void HorizIncrementMotionController::ChooseTarget(const cGameItem& item, float heading)
{
    const Physics::cDynamicObject& body = item.GetPhysics()->Body();
    const float x = body.position.x;
    started = true;
    targetX = NextGridLine(item.State().spawnPosition.x, x, heading);
    slowPointX = (x + targetX) * increment.slowDistance;

    // A step that would end off the ground is not taken.
    if (!body.CanWalk(targetX - x + heading * item.GetPhysics()->GetRadius()))
        targetX = slowPointX = body.startPosition.x;
}

/// Rounds the position and the grid's offset separately, and so may skip a line; levels are laid out for that.
float HorizIncrementMotionController::NextGridLine(float origin, float x, float heading) const
{
    const float step = increment.length * heading;
    const float offset = origin - std::floor(origin / step) * step;
    const float line = std::ceil(x / step) * step + offset;
    return Math::IsNearZero(line - x) ? line + step : line;
}

} // namespace Sim
