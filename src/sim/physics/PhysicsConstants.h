#pragma once

#include "util/HashedString.h"
#include "util/Math.h"
#include "util/Units.h"
#include "util/Vect2.h"

#include <cstddef>

namespace Physics
{

/// Four times the Earth's: jumps feel floaty at less.
constexpr float kGravity = static_cast<float>(9.81 * 4.0 * kUnitsPerMetre);
constexpr float kMaxFallSpeed = 30.0f * kUnitsPerMetre;

/// A surface is ground below this slope, a ceiling above `kWallLimit`, and a wall in between.
constexpr float kGroundLimit = Math::Radians(60.0f);
constexpr float kWallLimit = Math::Radians(110.0f);

/// Ends a stepped flight whose time step is far too small for its length.
constexpr std::size_t kMaxFlightSteps = 1 << 16;

constexpr cHashedString kClimbableTag = "climbable"_hash;
constexpr cHashedString kNoClimbTag = "noclimb"_hash;

/// The angle of a unit normal from straight up: 0 for a floor, pi for a ceiling.
inline float SlopeAngle(Vect2 normal)
{
    // Most surfaces are level floors.
    return normal.y >= 1.0f ? 0.0f : Math::Acos(normal.y);
}

} // namespace Physics
