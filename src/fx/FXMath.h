#pragma once

#include "util/AABB.h"
#include "util/Matrix4.h"

#include <algorithm>
#include <cmath>

namespace FX
{

constexpr Vect2 Flatten(Vect3 point)
{
    return {point.x, point.y};
}

constexpr Vect3 InPlane(Vect2 point)
{
    return {point.x, point.y, 0.0f};
}

constexpr Vect3 Cross(Vect3 a, Vect3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// `fallback` stands in for a vector without a direction.
inline Vect3 NormalizedOr(Vect3 vector, Vect3 fallback)
{
    const float length = vector.Length();
    return length > 0.0f && std::isfinite(length) ? Vect3{vector.x / length, vector.y / length, vector.z / length}
                                                  : fallback;
}

/// The whole part of a number that data controls, held within limits; `least` for one that is no number.
inline int ToCount(float value, int least, int most)
{
    return value > float(least) ? int(std::min(value, float(most))) : least;
}

constexpr bool HasArea(const AABB& box)
{
    return box.max.x > box.min.x && box.max.y > box.min.y;
}

/// Grows `bounds` by the four corners of `box` under `transform`. An empty box adds nothing.
inline void ExtendByCorners(AABB& bounds, const AABB& box, const Matrix23& transform)
{
    if (box.IsEmpty())
        return;
    for (const Vect2 corner : {box.min, box.max, Vect2{box.min.x, box.max.y}, Vect2{box.max.x, box.min.y}})
        bounds.Extend(transform.TransformPoint(corner));
}

/// Turns about z, then y, then x.
inline Matrix4 MakeRotation(Vect3 angles)
{
    const float sx = std::sin(angles.x), cx = std::cos(angles.x);
    const float sy = std::sin(angles.y), cy = std::cos(angles.y);
    const Matrix4 aboutX{{1, 0, 0, 0, 0, cx, -sx, 0, 0, sx, cx, 0, 0, 0, 0, 1}};
    const Matrix4 aboutY{{cy, 0, sy, 0, 0, 1, 0, 0, -sy, 0, cy, 0, 0, 0, 0, 1}};
    return Matrix4::Multiply(Matrix4::Multiply(Matrix4().SetRotationZ(angles.z), aboutY), aboutX);
}

} // namespace FX
