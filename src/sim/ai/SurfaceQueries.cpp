#include "sim/ai/SurfaceQueries.h"

#include "sim/core/GameItem.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"

namespace AI
{
std::optional<Physics::sSurfacePoint> ProjectToGround(const Physics::cPhysicsWorld& world, Vect2 point)
{
    Physics::sSurfacePoint ground{point, {}};
    if (!world.RayCast(ground.point, {0.0f, -1.0f}, ground.edge))
        return std::nullopt;
    return ground;
}

std::optional<Physics::sSurfacePoint> FindObstacle(const Physics::cPhysicsWorld& world, Vect2 from, Vect2 to)
{
    Physics::sSegmentHit hit;
    if (!world.SegmentCast(from, to, hit))
        return std::nullopt;
    return Physics::sSurfacePoint{hit.point, hit.edge};
}

Physics::sEdgeRef GroundEdgeOf(const Sim::cGameItem& item)
{
    return item.GetPhysics() ? item.GetPhysics()->GetGroundEdge() : Physics::sEdgeRef{};
}
} // namespace AI
