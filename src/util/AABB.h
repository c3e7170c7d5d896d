#pragma once

#include "util/Vect2.h"

#include <cfloat>

/// An axis-aligned rectangle that includes its edges. It starts empty, ready for `Extend`.
struct AABB
{
    Vect2 min{FLT_MAX, FLT_MAX};
    Vect2 max{-FLT_MAX, -FLT_MAX};

    constexpr bool operator==(const AABB&) const = default;

    constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    constexpr Vect2 GetSize() const { return max - min; }
    constexpr Vect2 GetCentre() const { return (min + max) * 0.5f; }

    constexpr void Extend(Vect2 point) { *this = {Vect2::Min(min, point), Vect2::Max(max, point)}; }
    constexpr void Extend(const AABB& other) { *this = {Vect2::Min(min, other.min), Vect2::Max(max, other.max)}; }

    [[nodiscard]] constexpr AABB Translated(Vect2 offset) const { return {min + offset, max + offset}; }
    [[nodiscard]] constexpr AABB Grown(float by) const { return {min - Vect2{by, by}, max + Vect2{by, by}}; }

    constexpr bool Contains(Vect2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    constexpr bool Intersects(const AABB& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    constexpr bool IntersectsCircle(Vect2 centre, float radius) const
    {
        return Vect2::Max(min, Vect2::Min(centre, max)).DistanceSq(centre) <= radius * radius;
    }

    /// Either end lies inside, or the segment crosses a side.
    bool IntersectsSegment(Vect2 from, Vect2 to) const;

    static constexpr AABB FromPoints(Vect2 a, Vect2 b) { return {Vect2::Min(a, b), Vect2::Max(a, b)}; }
    static constexpr AABB FromCentre(Vect2 centre, Vect2 halfSize) { return {centre - halfSize, centre + halfSize}; }
};

constexpr AABB MakeAABBFromPositionSize(Vect2 corner, Vect2 size)
{
    return {corner, corner + size};
}
