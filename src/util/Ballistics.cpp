#include "util/Ballistics.h"

#include "util/Math.h"

#include <algorithm>
#include <cmath>

namespace Ballistics
{
namespace
{

/// Ends a bisection whose bounds are too large for floats ever to bring together.
constexpr int kMaxBisections = 64;

/// Negative when no launch of that speed reaches a point `across` away and `up` above.
double ReachDiscriminant(double speed, double across, double up, double gravity)
{
    const double speedSq = speed * speed;
    return speedSq * speedSq - gravity * (gravity * across * across + 2.0 * up * speedSq);
}

} // namespace

bool SolveLaunchVelocity(float speed, Vect2 start, Vect2 target, float gravity, Vect2& velocity)
{
    const Vect2 offset = target - start;
    const double discriminant = ReachDiscriminant(speed, offset.x, offset.y, gravity);
    if (!(speed > 0.0f && discriminant >= 0.0))
        return false;

    if (gravity == 0.0f)
    {
        velocity = offset.Normalized() * speed;
    }
    else if (Math::IsNearZero(offset.x))
    {
        velocity = {0.0f, speed};
    }
    else
    {
        const double angle = std::atan2(double{speed} * speed + std::sqrt(discriminant), double{gravity} * offset.x);
        velocity = {static_cast<float>(speed * std::cos(angle)), static_cast<float>(speed * std::sin(angle))};
    }
    return true;
}

bool FindLaunchAngle(Vect2 start, Vect2 target, float heightLimit, float minSpeed, float maxSpeed, float gravity,
                     float heightTolerance, Vect2& velocity)
{
    constexpr float kSpeedPrecision = 0.001f;
    bool found = false;
    for (int i = 0; i < kMaxBisections && std::abs(maxSpeed - minSpeed) >= kSpeedPrecision; ++i)
    {
        const float speed = (minSpeed + maxSpeed) * 0.5f;
        Vect2 launch;
        if (!SolveLaunchVelocity(speed, start, target, gravity, launch))
        {
            minSpeed = speed;
            continue;
        }
        const float apex = gravity > 0.0f ? launch.y * launch.y / (2.0f * gravity) : 0.0f;
        if (apex >= heightLimit)
        {
            maxSpeed = speed;
            continue;
        }
        velocity = launch;
        found = true;
        if (heightLimit - apex <= heightTolerance)
            break;
        minSpeed = speed;
    }
    return found;
}

bool FindLaunchAngleFast(Vect2 start, Vect2 target, float minSpeed, float maxSpeed, float gravity, Vect2& velocity)
{
    constexpr float kSpeedPrecision = 1.0f;
    bool found = false;
    for (int i = 0; i < kMaxBisections; ++i)
    {
        const float speed = (minSpeed + maxSpeed) * 0.5f;
        const bool reaches = SolveLaunchVelocity(speed, start, target, gravity, velocity);
        found |= reaches;
        (reaches ? maxSpeed : minSpeed) = speed;
        if (maxSpeed - minSpeed < kSpeedPrecision)
            break;
    }
    return found;
}

Vect2 AimLowArc(float speed, Vect2 offset, Vect2 gravity)
{
    const Vect2 down = gravity.Normalized();
    const Vect2 level = down.Perpendicular();
    const double across = offset.Dot(level);
    const double pull = gravity.Length();
    if (across == 0.0 || pull == 0.0)
        return offset.Normalized() * speed;

    const double root = std::sqrt(std::max(ReachDiscriminant(speed, across, -offset.Dot(down), pull), 0.0));
    const double angle = std::atan2(double{speed} * speed - root, pull * across);
    return (level * static_cast<float>(std::cos(angle)) - down * static_cast<float>(std::sin(angle))) * speed;
}

} // namespace Ballistics
