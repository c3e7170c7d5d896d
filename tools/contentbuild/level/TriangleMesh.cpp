#include "contentbuild/level/TriangleMesh.h"

#include <algorithm>
#include <optional>

namespace ContentBuild
{
namespace
{

/// A border within one cell, running left to right.
struct sSpan
{
    sPoint left;
    sPoint right;

    double HeightAt(double x) const { return left.y + (right.y - left.y) * ((x - left.x) / (right.x - left.x)); }
};

/// The room between two spans, over a range of x.
struct sTrapezoid
{
    const sSpan* floor;
    const sSpan* ceiling;
    double left;
    double right;
};

std::optional<sSpan> ClipToCell(const sLevelEdge& edge, sPoint low, sPoint high)
{
    const auto [leftEnd, rightEnd] = std::minmax(edge.start, edge.end, [](Vect2 a, Vect2 b) { return a.x < b.x; });
    const sPoint start = sPoint::From(leftEnd);
    const sPoint delta = sPoint::From(rightEnd) - start;
    double enter = 0.0;
    double leave = 1.0;
    for (const auto axis : {&sPoint::x, &sPoint::y})
    {
        if (delta.*axis == 0.0)
        {
            if (start.*axis <= low.*axis || start.*axis >= high.*axis)
                return std::nullopt;
            continue;
        }
        const double atLow = (low.*axis - start.*axis) / delta.*axis;
        const double atHigh = (high.*axis - start.*axis) / delta.*axis;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
    if (enter >= leave)
        return std::nullopt;
    return sSpan{start + delta * enter, start + delta * leave};
}

/// Every x at which a span starts, ends or crosses another; between two of them the spans keep their order.
std::vector<double> SlabBoundaries(const std::vector<sSpan>& spans)
{
    std::vector<double> xs;
    for (const sSpan& span : spans)
    {
        xs.insert(xs.end(), {span.left.x, span.right.x});
        for (const sSpan& other : std::span(spans.data(), &span))
        {
            const double left = std::max(span.left.x, other.left.x);
            const double right = std::min(span.right.x, other.right.x);
            if (left >= right)
                continue;
            const double gapLeft = span.HeightAt(left) - other.HeightAt(left);
            const double gapRight = span.HeightAt(right) - other.HeightAt(right);
            if (gapLeft * gapRight < 0)
                xs.push_back(left + (right - left) * gapLeft / (gapLeft - gapRight));
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < kTolerance; }), xs.end());
    return xs;
}

std::vector<const sSpan*> SpansFromBottomToTop(const std::vector<sSpan>& spans, double x)
{
    std::vector<const sSpan*> stack;
    for (const sSpan& span : spans)
        if (span.left.x < x && x < span.right.x)
            stack.push_back(&span);
    std::ranges::stable_sort(stack, {}, [x](const sSpan* span) { return span->HeightAt(x); });
    return stack;
}

void AddOrExtend(const sTrapezoid& piece, std::vector<sTrapezoid>& trapezoids)
{
    const auto continued = std::ranges::find_if(trapezoids, [&](const sTrapezoid& other) {
        return other.floor == piece.floor && other.ceiling == piece.ceiling && other.right == piece.left;
    });
    if (continued != trapezoids.end())
        continued->right = piece.right;
    else
        trapezoids.push_back(piece);
}

std::vector<sTrapezoid> CutIntoTrapezoids(const std::vector<sSpan>& spans, const std::function<bool(sPoint)>& contains)
{
    std::vector<sTrapezoid> trapezoids;
    const std::vector<double> xs = SlabBoundaries(spans);
    for (std::size_t slab = 1; slab < xs.size(); ++slab)
    {
        const double middle = (xs[slab - 1] + xs[slab]) / 2;
        const std::vector<const sSpan*> stack = SpansFromBottomToTop(spans, middle);
        for (std::size_t gap = 1; gap < stack.size(); ++gap)
        {
            const double bottom = stack[gap - 1]->HeightAt(middle);
            const double top = stack[gap]->HeightAt(middle);
            if (top - bottom > kTolerance && contains({middle, (bottom + top) / 2}))
                AddOrExtend({stack[gap - 1], stack[gap], xs[slab - 1], xs[slab]}, trapezoids);
        }
    }
    return trapezoids;
}

void AddTriangles(const sTrapezoid& shape, std::vector<Triangle>& triangles)
{
    const auto corner = [](const sSpan* span, double x) { return sPoint{x, span->HeightAt(x)}.ToVect2(); };
    const Vect2 bottomLeft = corner(shape.floor, shape.left);
    const Vect2 bottomRight = corner(shape.floor, shape.right);
    const Vect2 topLeft = corner(shape.ceiling, shape.left);
    const Vect2 topRight = corner(shape.ceiling, shape.right);
    if (double{topLeft.y - bottomLeft.y} > kTolerance)
        triangles.push_back({bottomLeft, bottomRight, topLeft});
    if (double{topRight.y - bottomRight.y} > kTolerance)
        triangles.push_back({bottomRight, topRight, topLeft});
}

AABB BoundsOf(const Triangle& triangle)
{
    AABB bounds = AABB::FromPoints(triangle[0], triangle[1]);
    bounds.Extend(triangle[2]);
    return bounds;
}

/// Two counter-clockwise triangles run along a shared stretch in opposite directions.
bool RunAgainstEachOther(Vect2 from, Vect2 to, Vect2 otherFrom, Vect2 otherTo)
{
    const sPoint origin = sPoint::From(from);
    const sPoint delta = sPoint::From(to) - origin;
    const double length = delta.Length();
    const sPoint first = sPoint::From(otherTo) - origin;
    const sPoint second = sPoint::From(otherFrom) - origin;
    const double slack = 2 * kTolerance * length;
    if (std::abs(delta.Cross(first)) > slack || std::abs(delta.Cross(second)) > slack)
        return false;
    return std::min(length * length, delta.Dot(second)) - std::max(0.0, delta.Dot(first)) > slack / 4;
}

bool ShareAStretchOfEdge(const Triangle& a, const Triangle& b)
{
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k)
            if (RunAgainstEachOther(a[i], a[(i + 1) % 3], b[k], b[(k + 1) % 3]))
                return true;
    return false;
}

} // namespace

std::vector<Triangle> Triangulate(const AABB& bounds, double cellSize, std::span<const sLevelEdge> borders,
                                  const std::function<bool(sPoint)>& contains)
{
    Physics::cBoxGrid grid;
    for (std::int32_t index = 0; const sLevelEdge& edge : borders)
        grid.Add(index++, edge.Bounds().Grown(kBoxSlack));

    std::vector<Triangle> triangles;
    const sPoint end = sPoint::From(bounds.max);
    for (double y = bounds.min.y; y < end.y; y += cellSize)
        for (double x = bounds.min.x; x < end.x; x += cellSize)
        {
            const sPoint low{x, y};
            const sPoint high{std::min(x + cellSize, end.x), std::min(y + cellSize, end.y)};
            std::vector<sSpan> spans = {{low, {high.x, low.y}}, {{low.x, high.y}, high}};
            for (const std::int32_t edge : grid.Query({low.ToVect2(), high.ToVect2()}))
                if (const std::optional<sSpan> span = ClipToCell(borders[edge], low, high))
                    spans.push_back(*span);
            for (const sTrapezoid& trapezoid : CutIntoTrapezoids(spans, contains))
                AddTriangles(trapezoid, triangles);
        }
    return triangles;
}

TriangleLinks LinkAdjacentTriangles(std::span<const Triangle> triangles)
{
    TriangleLinks links(triangles.size());
    std::vector<AABB> boxes;
    Physics::cBoxGrid earlier;
    for (std::int32_t index = 0; index < std::ssize(triangles); ++index)
    {
        const AABB box = boxes.emplace_back(BoundsOf(triangles[index]).Grown(kBoxSlack));
        for (const std::int32_t other : earlier.Query(box))
            if (box.Intersects(boxes[other]) && ShareAStretchOfEdge(triangles[index], triangles[other]))
            {
                links[index].push_back(other);
                links[other].push_back(index);
            }
        earlier.Add(index, box);
    }
    return links;
}

} // namespace ContentBuild
