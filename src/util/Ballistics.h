#pragma once

#include "util/Vect2.h"

/// Launches under a downward gravity, given as a positive magnitude.
/// A search that fails leaves its `velocity` as it was.
namespace Ballistics
{

/// The launch of that speed that passes through the target on the higher of its two arcs.
bool SolveLaunchVelocity(float speed, Vect2 start, Vect2 target, float gravity, Vect2& velocity);

/// The launch between two speeds whose apex comes closest to `heightLimit` above the start while staying below it.
/// The search settles for one within `heightTolerance` of the limit.
bool FindLaunchAngle(Vect2 start, Vect2 target, float heightLimit, float minSpeed, float maxSpeed, float gravity,
                     float heightTolerance, Vect2& velocity);

/// The slowest launch between two speeds that reaches the target, to within one unit of speed.
bool FindLaunchAngleFast(Vect2 start, Vect2 target, float minSpeed, float maxSpeed, float gravity, Vect2& velocity);

/// The flatter launch of that speed through a point `offset` away, for any direction of gravity.
/// A target out of reach gets the launch at which its two arcs would merge.
Vect2 AimLowArc(float speed, Vect2 offset, Vect2 gravity);

} // namespace Ballistics
