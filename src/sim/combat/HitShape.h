#pragma once

#include "util/AABB.h"
#include "util/Matrix23.h"

#include <span>
#include <vector>

namespace Sim
{

/// Triangles, three corners each, with the box around them.
class cHitShape
{
public:
    using Triangle = std::span<const Vect2, 3>;

    /// Takes every complete triple of `corners` through `transform`.
    void Set(std::span<const Vect2> corners, const Matrix23& transform = {});

    std::size_t GetTriangleCount() const { return points.size() / 3; }
    Triangle GetTriangle(std::size_t index) const { return Triangle(points.data() + 3 * index, 3); }
    const AABB& GetBounds() const { return bounds; }

    bool OverlapsTriangle(Triangle triangle) const;
    bool Overlaps(const cHitShape& other) const;

private:
    std::vector<Vect2> points;
    AABB bounds;
};

} // namespace Sim
