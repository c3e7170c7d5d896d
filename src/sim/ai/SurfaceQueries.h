#pragma once

#include "sim/core/Fwd.h"
#include "sim/physics/EdgeRef.h"

#include <optional>

namespace AI
{
/// The first surface below a point, within the reach of a ray cast.
std::optional<Physics::sSurfacePoint> ProjectToGround(const Physics::cPhysicsWorld& world, Vect2 point);

/// The first surface between two points.
std::optional<Physics::sSurfacePoint> FindObstacle(const Physics::cPhysicsWorld& world, Vect2 from, Vect2 to);

/// Not valid for an item in the air, or without a body.
Physics::sEdgeRef GroundEdgeOf(const Sim::cGameItem& item);
} // namespace AI
