// The questions about an item that its body and its collision shapes answer.

#include "sim/core/GameItem.h"
#include "sim/core/ItemAnimation.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Geometry.h"

#include <vector>

namespace Sim
{
namespace
{

/// The tolerance draws the point toward the triangle's centre before the test.
bool IsNearTriangle(Vect2 point, float tolerance, Vect2 a, Vect2 b, Vect2 c)
{
    if (tolerance != 0.0f)
    {
        const Vect2 centre = Geometry::GetTriangleCentroid(a, b, c);
        const float distance = point.Distance(centre);
        if (distance <= 0.0f || tolerance >= distance)
            return true;
        point = centre + (point - centre) * ((distance - tolerance) / distance);
    }
    return Geometry::PointInTriangle(point, a, b, c);
}

} // namespace

bool cGameItem::IsSurfaceConnectedTo(const cPhysicsComponent& other) const
{
    return typed.physics && typed.physics->IsSurfaceConnectedTo(other);
}

bool cGameItem::HitTestAnimationCollision(Vect2 point, float tolerance) const
{
    std::vector<Vect2> corners;
    Animation::CollectCollisionTriangles(*this, corners);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
    {
        if (IsNearTriangle(point, tolerance, corners[i], corners[i + 1], corners[i + 2]))
            return true;
    }
    return false;
}

} // namespace Sim
