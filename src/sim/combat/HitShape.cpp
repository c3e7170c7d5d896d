#include "sim/combat/HitShape.h"

#include <algorithm>

namespace Sim
{

void cHitShape::Set(std::span<const Vect2> corners, const Matrix23& transform)
{
    triangles.clear();
    bounds = {};
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
    {
        triangles.push_back({transform.TransformPoint(corners[i]), transform.TransformPoint(corners[i + 1]),
                             transform.TransformPoint(corners[i + 2])});
        bounds.Extend(GetTriangleBounds(triangles.back()));
    }
}

bool cHitShape::OverlapsTriangle(const Geometry::Triangle& triangle) const
{
    return bounds.Intersects(GetTriangleBounds(triangle)) &&
           std::ranges::any_of(
               triangles, [&](const Geometry::Triangle& own) { return Geometry::TrianglesOverlap(own, triangle); });
}

} // namespace Sim
