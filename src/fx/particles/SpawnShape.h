#pragma once

#include "fx/FXProperty.h"
#include "util/Vect3.h"

#include <cstdint>

struct cRandom;

namespace Particle
{

enum class ShapeKind : std::uint32_t
{
    Point = 0, ///< Always emits along the cone.
    Circle = 1,
    Rectangle = 2,
    Sphere = 3,
    Box = 4,
};

enum class DirectionMode : std::uint32_t
{
    Cone = 0,
    Inward = 1,
    Outward = 2,
    TiltedOutward = 3,
    TiltedInward = 4,
};

/// The directions at one angle from +z whose azimuth lies within `spread` about `centre`. All in radians.
struct sCone
{
    float spread = 0.0f; ///< For the tilted modes, the cosine of the tilt.
    float centre = 0.0f;
    float polar = 0.0f;
};

/// Where particles are born, and which way they leave.
struct SpawnShape
{
    ShapeKind kind = ShapeKind::Point;
    DirectionMode direction = DirectionMode::Cone;
    bool edge = false; ///< On the outline, not inside it.
    FX::FloatProperty radius{};
    Vect3 halfExtents{};
    sCone cone{};
};

struct sBirth
{
    Vect3 point;
    Vect3 direction{0.0f, 0.0f, 1.0f};
};

sBirth SampleSpawnShape(cRandom& random, const SpawnShape& shape, float spawnTime);

} // namespace Particle
