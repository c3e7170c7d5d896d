#pragma once

#include "util/Vect2.h"

/// A segment that keeps its direction and length at hand.
struct LineSegment
{
    LineSegment() = default;
    LineSegment(Vect2 from, Vect2 to);

    /// The fraction 0..1 along the segment of its point nearest to `point`.
    float Project(Vect2 point) const;
    Vect2 PointAt(float fraction) const { return start + delta * fraction; }
    Vect2 ClosestPoint(Vect2 point) const;
    float DistanceSq(Vect2 point) const;

    /// True when the two segments cross or touch.
    bool Intersects(const LineSegment& other, Vect2& crossing) const;

    Vect2 start;
    Vect2 end;
    Vect2 delta;
    Vect2 direction; ///< Unit, or zero when the segment has no length.
    Vect2 perpendicular;
    float length = 0.0f;
};
