#include "fx/particles/SpawnShape.h"

#include "fx/FXMath.h"
#include "util/Random.h"

#include <algorithm>
#include <cmath>

namespace Particle
{
namespace
{

constexpr Vect3 kAlongZ{0.0f, 0.0f, 1.0f};
constexpr float kLeastCircleRadius = 0.0001f;
/// A generator that is stuck at 0 never hits the ball.
constexpr int kMaxBallTries = 64;

float DrawAngle(cRandom& random)
{
    return float(2.0 * double(Math::kPi) * random.NextFloat());
}

float DrawSigned(cRandom& random)
{
    return 2.0f * random.NextFloat() - 1.0f;
}

Vect3 DrawInCube(cRandom& random)
{
    const float z = DrawSigned(random);
    const float y = DrawSigned(random);
    return {DrawSigned(random), y, z};
}

Vect3 SampleCone(cRandom& random, const sCone& cone)
{
    const float azimuth = cone.centre + cone.spread * (random.NextFloat() - 0.5f);
    const float across = std::sin(cone.polar);
    return {std::cos(azimuth) * across, std::sin(azimuth) * across, std::cos(cone.polar)};
}

// Each of the shapes gives its normal as the direction.

sBirth SampleCircle(cRandom& random, float radius, bool edge)
{
    const float angle = DrawAngle(random);
    const Vect3 normal{std::cos(angle), std::sin(angle), 0.0f};
    return {normal * std::max(edge ? radius : random.NextFloat() * radius, kLeastCircleRadius), normal};
}

sBirth SampleBox(cRandom& random, const SpawnShape& shape)
{
    Vect3 p = DrawInCube(random);
    if (shape.kind == ShapeKind::Rectangle)
        p.z = 0.0f;
    if (const float largest = std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}); shape.edge && largest > 0.0f)
        p = {p.x / largest, p.y / largest, p.z / largest};

    const Vect3 point{p.x * shape.halfExtents.x, p.y * shape.halfExtents.y, p.z * shape.halfExtents.z};
    return {point, FX::NormalizedOr(point, kAlongZ)};
}

sBirth SampleSphere(cRandom& random, float radius)
{
    const float azimuth = DrawAngle(random);
    const float z = DrawSigned(random);
    const float across = std::sqrt(1.0f - z * z);
    const Vect3 normal{std::cos(azimuth) * across, std::sin(azimuth) * across, z};
    return {normal * radius, normal};
}

sBirth SampleBall(cRandom& random, float radius)
{
    for (int tries = 0; tries < kMaxBallTries; ++tries)
        if (const Vect3 p = DrawInCube(random); p.Dot(p) > 0.0f && p.Dot(p) < 1.0f)
            return {p * radius, FX::NormalizedOr(p, kAlongZ)};
    return {};
}

Vect3 Tilt(Vect3 normal, float cosine)
{
    return cosine == 1.0f ? kAlongZ
                          : FX::NormalizedOr({normal.x, normal.y, 1.0f / std::tan(std::acos(cosine))}, kAlongZ);
}

sBirth Aim(cRandom& random, const SpawnShape& shape, const sBirth& onShape)
{
    const auto [point, normal] = onShape;
    switch (shape.direction)
    {
    case DirectionMode::Cone:
        return {point, SampleCone(random, shape.cone)};
    case DirectionMode::Inward:
        return {point, -normal};
    case DirectionMode::Outward:
        return onShape;
    case DirectionMode::TiltedOutward:
        return {point, Tilt(normal, shape.cone.spread)};
    case DirectionMode::TiltedInward:
        return {point, Tilt(-normal, shape.cone.spread)};
    }
    return {};
}

} // namespace

sBirth SampleSpawnShape(cRandom& random, const SpawnShape& shape, float spawnTime)
{
    const float radius = shape.radius.ValueAt(spawnTime);
    switch (shape.kind)
    {
    case ShapeKind::Point:
        return {{}, SampleCone(random, shape.cone)};
    case ShapeKind::Circle:
        return Aim(random, shape, SampleCircle(random, radius, shape.edge));
    case ShapeKind::Sphere:
        return Aim(random, shape, shape.edge ? SampleSphere(random, radius) : SampleBall(random, radius));
    case ShapeKind::Rectangle:
    case ShapeKind::Box:
        return Aim(random, shape, SampleBox(random, shape));
    }
    return {};
}

} // namespace Particle
