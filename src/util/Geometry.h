#pragma once

#include "util/Vect2.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Geometry
{

using Triangle = std::array<Vect2, 3>;

/// Where the endless lines P and Q meet, as fractions along each. False when they are parallel.
inline bool LineIntersect(Vect2 p0, Vect2 p1, Vect2 q0, Vect2 q1, float& alongQ, float& alongP)
{
    // In double, so that a cast through a shared vertex cannot slip between its two edges.
    const double px = double{p1.x} - p0.x;
    const double py = double{p1.y} - p0.y;
    const double qx = double{q1.x} - q0.x;
    const double qy = double{q1.y} - q0.y;
    const double cross = px * qy - py * qx;
    constexpr double kParallel = std::numeric_limits<float>::epsilon();
    if (cross > -kParallel && cross < kParallel)
        return false;

    const double offsetX = double{q0.x} - p0.x;
    const double offsetY = double{q0.y} - p0.y;
    alongQ = static_cast<float>((offsetX * py - offsetY * px) / cross);
    alongP = static_cast<float>((offsetX * qy - offsetY * qx) / cross);
    return true;
}

/// Where the segments P and Q cross, ends included, as fractions along each.
inline bool SegmentIntersect(Vect2 p0, Vect2 p1, Vect2 q0, Vect2 q1, float& alongQ, float& alongP)
{
    return LineIntersect(p0, p1, q0, q1, alongQ, alongP) && alongQ >= 0.0f && alongQ <= 1.0f && alongP >= 0.0f &&
           alongP <= 1.0f;
}

/// The point of P at which the segments P and Q cross.
inline std::optional<Vect2> FindCrossing(Vect2 p0, Vect2 p1, Vect2 q0, Vect2 q1)
{
    float alongQ = 0.0f;
    float alongP = 0.0f;
    if (SegmentIntersect(p0, p1, q0, q1, alongQ, alongP))
        return p0 + (p1 - p0) * alongP;
    return std::nullopt;
}

/// The fraction 0..1 along a segment of its point nearest to `point`; 0 when it has no length.
inline float ProjectOntoSegment(Vect2 point, Vect2 start, Vect2 end)
{
    const Vect2 delta = end - start;
    const float lengthSq = delta.LengthSq();
    return lengthSq > 0.0f ? std::clamp((point - start).Dot(delta) / lengthSq, 0.0f, 1.0f) : 0.0f;
}

inline Vect2 ClosestPointOnSegment(Vect2 point, Vect2 start, Vect2 end)
{
    return start + (end - start) * ProjectOntoSegment(point, start, end);
}

/// Squared distance to a segment; `fraction` says where along it the nearest point lies.
inline float PointSegmentDistanceSq(Vect2 point, Vect2 start, Vect2 end, float& fraction)
{
    fraction = ProjectOntoSegment(point, start, end);
    return (start + (end - start) * fraction - point).LengthSq();
}

/// Edges count as inside. A degenerate triangle contains nothing.
bool PointInTriangle(Vect2 point, Vect2 a, Vect2 b, Vect2 c);

/// Edges count as outside.
bool PointStrictlyInTriangle(Vect2 point, Vect2 a, Vect2 b, Vect2 c);

/// True when the triangles, of either winding, share a point.
bool TrianglesOverlap(const Triangle& first, const Triangle& second);

Vect2 GetTriangleCentroid(Vect2 a, Vect2 b, Vect2 c);

} // namespace Geometry
