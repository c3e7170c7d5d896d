#include "util/LineSegment.h"

#include "util/Geometry.h"

#include <algorithm>

LineSegment::LineSegment(Vect2 from, Vect2 to)
    : start(from), end(to), delta(to - from), direction(delta.Normalized()), perpendicular(direction.Perpendicular()),
      length(delta.Length())
{
}

float LineSegment::Project(Vect2 point) const
{
    return Geometry::ProjectOntoSegment(point, start, end);
}

Vect2 LineSegment::ClosestPoint(Vect2 point) const
{
    return start + direction * std::clamp((point - start).Dot(direction), 0.0f, length);
}

float LineSegment::DistanceSq(Vect2 point) const
{
    return (ClosestPoint(point) - point).LengthSq();
}

bool LineSegment::Intersects(const LineSegment& other, Vect2& crossing) const
{
    float alongOther = 0.0f;
    float alongThis = 0.0f;
    if (!Geometry::SegmentIntersect(start, end, other.start, other.end, alongOther, alongThis))
        return false;
    crossing = PointAt(alongThis);
    return true;
}
