#include "util/AABB.h"

bool AABB::IntersectsSegment(Vect2 from, Vect2 to) const
{
    if (!Intersects(FromPoints(from, to)))
        return false;

    // The bounds overlap, so only the segment's own line can still separate the two.
    const auto side = [&](Vect2 corner) { return (to - from).Cross(corner - from); };
    const auto [lowest, highest] = std::minmax({side(min), side(max), side({min.x, max.y}), side({max.x, min.y})});
    return lowest <= 0.0f && highest >= 0.0f;
}
