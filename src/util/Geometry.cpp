#include "util/Geometry.h"

#include "util/Math.h"

#include <cmath>
#include <optional>

namespace Geometry
{
namespace
{

/// Twice the signed area of a triangle: positive when it winds counter-clockwise.
double Winding(Vect2 a, Vect2 b, Vect2 c)
{
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// A point as a + (c - a) u + (b - a) v.
struct sBarycentric
{
    float u;
    float v;
    float sum;
};

std::optional<sBarycentric> ToBarycentric(Vect2 point, Vect2 a, Vect2 b, Vect2 c)
{
    const double area = Winding(a, b, c);
    if (area * area < Math::kEpsilon)
        return std::nullopt;
    const double u = Winding(a, b, point) / area;
    const double v = Winding(a, point, c) / area;
    return sBarycentric{static_cast<float>(u), static_cast<float>(v), static_cast<float>(u + v)};
}

/// True when all of `other` lies beyond one of the triangle's sides.
bool HasSeparatingSide(Triangle triangle, const Triangle& other)
{
    if (Winding(triangle[0], triangle[1], triangle[2]) < 0.0)
        std::swap(triangle[1], triangle[2]);

    for (std::size_t i = 0; i < triangle.size(); ++i)
    {
        const Vect2 start = triangle[i];
        const Vect2 end = triangle[(i + 1) % triangle.size()];
        if (std::ranges::all_of(other, [&](Vect2 corner) { return Winding(start, end, corner) < 0.0; }))
            return true;
    }
    return false;
}

/// Triangles collapsed to points or onto one line have no side between them, but their extents still tell.
bool AreApartOnAxis(const Triangle& first, const Triangle& second, float Vect2::*axis)
{
    const auto [firstMin, firstMax] = std::minmax({first[0].*axis, first[1].*axis, first[2].*axis});
    const auto [secondMin, secondMax] = std::minmax({second[0].*axis, second[1].*axis, second[2].*axis});
    return !(firstMin <= secondMax && secondMin <= firstMax);
}

} // namespace

bool PointInTriangle(Vect2 point, Vect2 a, Vect2 b, Vect2 c)
{
    const auto at = ToBarycentric(point, a, b, c);
    return at && at->u >= 0.0f && at->v >= 0.0f && at->sum <= 1.0f;
}

bool PointStrictlyInTriangle(Vect2 point, Vect2 a, Vect2 b, Vect2 c)
{
    const auto at = ToBarycentric(point, a, b, c);
    return at && at->u > Math::kEpsilon && at->v >= Math::kEpsilon && at->sum < 1.0f - Math::kEpsilon;
}

bool TrianglesOverlap(const Triangle& first, const Triangle& second)
{
    return !AreApartOnAxis(first, second, &Vect2::x) && !AreApartOnAxis(first, second, &Vect2::y) &&
           !HasSeparatingSide(first, second) && !HasSeparatingSide(second, first);
}

Vect2 GetTriangleCentroid(Vect2 a, Vect2 b, Vect2 c)
{
    return (a + b + c) / 3.0f;
}

} // namespace Geometry
