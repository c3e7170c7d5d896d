#include "contentbuild/level/Solids.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

/// An edge steeper than 60 degrees is a side.
constexpr double kLeastLevelNormal = 0.5;

sPoint OutwardNormal(Vect2 start, Vect2 end)
{
    const sPoint delta = sPoint::From(end) - sPoint::From(start);
    return sPoint{-delta.y, delta.x} * (1.0 / delta.Length());
}

sLevelEdge EdgeOf(const sSolid& solid, std::size_t index)
{
    const Vect2 start = solid.corners[index];
    const Vect2 end = solid.corners[(index + 1) % solid.corners.size()];
    const double up = OutwardNormal(start, end).y;
    const std::string& facingTags = up >= kLeastLevelNormal    ? solid.topTags
                                    : up <= -kLeastLevelNormal ? solid.bottomTags
                                                               : solid.sideTags;
    return {start, end, solid.tags + " " + facingTags};
}

/// Adds the fractions along the edge at which the solid's boundary crosses or touches it.
void AddCuts(const sLevelEdge& edge, const sSolid& solid, std::vector<double>& cuts)
{
    const sPoint start = sPoint::From(edge.start);
    const sPoint delta = sPoint::From(edge.end) - start;
    const sPoint normal = OutwardNormal(edge.start, edge.end);
    const auto cutAt = [&](sPoint offset) {
        cuts.push_back(std::clamp(offset.Dot(delta) / delta.Dot(delta), 0.0, 1.0));
    };

    sPoint previous = sPoint::From(solid.corners.back()) - start;
    for (const Vect2 corner : solid.corners)
    {
        const sPoint current = sPoint::From(corner) - start;
        const double height = current.Dot(normal);
        const double previousHeight = previous.Dot(normal);
        if (std::abs(height) < kTolerance)
            cutAt(current);
        else if (height * previousHeight < 0)
            cutAt(previous + (current - previous) * (previousHeight / (previousHeight - height)));
        previous = current;
    }
}

} // namespace

AABB sSolid::Bounds() const
{
    AABB bounds;
    for (const Vect2 corner : corners)
        bounds.Extend(corner);
    return bounds;
}

/// Counts the edges to the right of the point. The test is half open, so a point on the face between two touching
/// solids is in one of them.
bool sSolid::Contains(sPoint point) const
{
    bool inside = false;
    sPoint previous = sPoint::From(corners.back());
    for (const Vect2 corner : corners)
    {
        const sPoint current = sPoint::From(corner);
        const auto [low, high] = previous.y < current.y ? std::pair(previous, current) : std::pair(current, previous);
        if (low.y <= point.y && point.y < high.y && (high - low).Cross(point - low) > 0)
            inside = !inside;
        previous = current;
    }
    return inside;
}

cSolidUnion::cSolidUnion(std::vector<sSolid> members) : solids(std::move(members))
{
    for (std::int32_t index = 0; const sSolid& solid : solids)
        grid.Add(index++, solid.Bounds().Grown(kBoxSlack));
}

bool cSolidUnion::Contains(sPoint point) const
{
    return std::ranges::any_of(grid.Query({point.ToVect2(), point.ToVect2()}),
                               [&](std::int32_t solid) { return solids[solid].Contains(point); });
}

std::vector<sLevelEdge> cSolidUnion::Outline() const
{
    std::vector<sLevelEdge> outline;
    for (std::int32_t solid = 0; solid < std::ssize(solids); ++solid)
        for (std::size_t corner = 0; corner < solids[solid].corners.size(); ++corner)
            AddExposedParts(solid, EdgeOf(solids[solid], corner), outline);
    return outline;
}

void cSolidUnion::AddExposedParts(std::int32_t solid, const sLevelEdge& edge, std::vector<sLevelEdge>& outline) const
{
    std::vector<std::int32_t> others = grid.Query(edge.Bounds());
    std::erase(others, solid);
    std::vector<double> cuts = {1.0};
    for (const std::int32_t other : others)
        AddCuts(edge, solids[other], cuts);
    std::sort(cuts.begin(), cuts.end());

    const sPoint start = sPoint::From(edge.start);
    const sPoint delta = sPoint::From(edge.end) - start;
    const sPoint outward = OutwardNormal(edge.start, edge.end) * kTolerance;
    const auto isHidden = [&](sPoint point) {
        return std::ranges::any_of(others, [&](std::int32_t other) {
            return solids[other].Contains(point + outward) ||
                   (other < solid && solids[other].Contains(point - outward));
        });
    };

    double from = 0.0;
    bool continuesLastPart = false;
    for (const double to : cuts)
    {
        if ((to - from) * delta.Length() < kTolerance)
            continue;
        const bool isExposed = !isHidden(start + delta * ((from + to) / 2));
        const Vect2 end = (start + delta * to).ToVect2();
        if (isExposed && continuesLastPart)
            outline.back().end = end;
        else if (isExposed)
            outline.push_back({(start + delta * from).ToVect2(), end, edge.tags});
        continuesLastPart = isExposed;
        from = to;
    }
}

} // namespace ContentBuild
