#pragma once

#include "util/AABB.h"
#include "util/Geometry.h"
#include "util/Matrix23.h"

#include <span>
#include <vector>

namespace Sim
{

/// Triangles in the world, with the box around them.
class cHitShape
{
public:
    /// Takes every complete triple of `corners` through `transform`.
    void Set(std::span<const Vect2> corners, const Matrix23& transform = {});

    const std::vector<Geometry::Triangle>& GetTriangles() const { return triangles; }
    const AABB& GetBounds() const { return bounds; }
    bool OverlapsTriangle(const Geometry::Triangle& triangle) const;

private:
    std::vector<Geometry::Triangle> triangles;
    AABB bounds;
};

inline AABB GetTriangleBounds(const Geometry::Triangle& triangle)
{
    AABB bounds = AABB::FromPoints(triangle[0], triangle[1]);
    bounds.Extend(triangle[2]);
    return bounds;
}

/// The rough test before an attack looks at hit boxes, which allows for the size of the victim.
inline bool IsWithinAttackReach(float distanceSq, float reach)
{
    constexpr float kVictimSize = 256.0f;
    return reach * reach + kVictimSize * kVictimSize > distanceSq;
}

} // namespace Sim
