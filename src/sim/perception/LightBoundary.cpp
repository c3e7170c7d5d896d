#include "sim/perception/LightBoundary.h"

#include "sim/perception/LightCone.h"
#include "util/Geometry.h"
#include "util/Math.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Sim
{
namespace
{

using BoundarySegment = cLightBoundary::BoundarySegment;

constexpr float kChordAngle = 0.2617994f;
/// An edge that comes this near to a ray counts as touching it, which avoids slivers.
constexpr float kSnapDistanceSq = 4.0f * 4.0f;

struct sEdge
{
    Vect2 start;
    Vect2 end;
};

/// An end of the stretch of an edge that lies in a segment's wedge.
struct sCutPoint
{
    Vect2 point;
    bool inside; ///< Between the wedge's two rays, so the segment goes on beyond it.
};

using Cut = std::array<sCutPoint, 2>;

bool PointSameWay(Vect2 first, Vect2 second)
{
    return Math::IsNearZero(first.Normalized().Dot(second.Normalized()) - 1.0f);
}

/// Only saves work: true when the edge lies so far to one side of the wedge that it cannot even snap to it.
bool IsBesideWedge(Vect2 apex, const BoundarySegment& segment, sEdge edge)
{
    const float marginSq = 2.0f * kSnapDistanceSq * segment.reach;
    const auto isBehind = [&](Vect2 inward, Vect2 otherRay) {
        const float nearest = std::max(inward.Dot(edge.start - apex), inward.Dot(edge.end - apex));
        const float gap = std::min(0.0f, inward.Dot(otherRay)) - nearest;
        return gap > 0.0f && gap * gap > marginSq;
    };
    const Vect2 rayA = segment.a - apex;
    const Vect2 rayB = segment.b - apex;
    return isBehind(rayA.Perpendicular(), rayB) || isBehind(-rayB.Perpendicular(), rayA);
}

std::optional<Vect2> FindTouchOnRay(Vect2 apex, Vect2 tip, sEdge edge)
{
    if (const std::optional<Vect2> crossing = Geometry::FindCrossing(apex, tip, edge.start, edge.end))
        return crossing;
    for (const Vect2 end : {edge.start, edge.end})
    {
        const Vect2 onRay = Geometry::ClosestPointOnSegment(end, apex, tip);
        if (onRay.DistanceSq(end) <= kSnapDistanceSq)
            return onRay;
    }
    if (Geometry::ClosestPointOnSegment(tip, edge.start, edge.end).DistanceSq(tip) <= kSnapDistanceSq)
        return tip;
    return std::nullopt;
}

/// The stretch of the edge that hides some of the segment, running the same way round as the segment.
std::optional<Cut> FindCut(Vect2 apex, const BoundarySegment& segment, sEdge edge)
{
    Cut cut;
    std::size_t count = 0;
    const auto addInside = [&](Vect2 point) {
        if (count == 0 || point.DistanceSq(cut[0].point) > kSnapDistanceSq)
            cut[count++] = {point, true};
    };

    for (const Vect2 tip : {segment.a, segment.b})
        if (const std::optional<Vect2> touch = FindTouchOnRay(apex, tip, edge))
            cut[count++] = {*touch, false};
    if (count < cut.size())
        if (const std::optional<Vect2> crossing = Geometry::FindCrossing(segment.a, segment.b, edge.start, edge.end))
            addInside(*crossing);
    for (const Vect2 end : {edge.start, edge.end})
        if (count < cut.size() && Geometry::PointStrictlyInTriangle(end, apex, segment.a, segment.b))
            addInside(end);

    if (count < cut.size() || PointSameWay(cut[0].point - apex, cut[1].point - apex))
        return std::nullopt;
    if ((cut[0].point - apex).Cross(cut[1].point - cut[0].point) < 0.0f)
        std::swap(cut[0], cut[1]);
    return cut;
}

/// Where the shadow of a point falls on the segment.
Vect2 ProjectOntoSegment(Vect2 apex, const BoundarySegment& segment, Vect2 point)
{
    float alongSegment = 0.0f;
    float alongRay = 0.0f;
    if (!Geometry::LineIntersect(apex, point, segment.a, segment.b, alongSegment, alongRay))
        return point;
    return segment.a + (segment.b - segment.a) * std::clamp(alongSegment, 0.0f, 1.0f);
}

} // namespace

void cLightBoundary::AddConeArc(const sLightCone& cone)
{
    apex = cone.apex;
    segments.clear();
    const int chords = CountConeSteps(cone.halfAngle, kChordAngle);
    Vect2 spoke = (cone.direction * cone.range).Rotate(-cone.halfAngle);
    for (int chord = 0; chord < chords; ++chord)
    {
        const Vect2 next = spoke.Rotate(2.0f * cone.halfAngle / static_cast<float>(chords));
        segments.push_back(MakeSegment(apex + spoke, apex + next, false));
        spoke = next;
    }
}

float cLightBoundary::Clip(Vect2 edgeStart, Vect2 edgeEnd, float distanceSq)
{
    float limit = 0.0f;
    for (std::size_t index = 0; index < segments.size();)
    {
        if (distanceSq > segments[index].reach)
        {
            ++index;
            continue;
        }
        for (std::size_t pieces = ClipSegment(index, edgeStart, edgeEnd); pieces > 0; --pieces)
            limit = std::max(limit, segments[index++].reach);
    }
    return limit;
}

std::size_t cLightBoundary::ClipSegment(std::size_t index, Vect2 edgeStart, Vect2 edgeEnd)
{
    const BoundarySegment old = segments[index];
    const sEdge edge{edgeStart, edgeEnd};
    const std::optional<Cut> cut = IsBesideWedge(apex, old, edge) ? std::nullopt : FindCut(apex, old, edge);
    if (!cut)
        return 1;

    const auto& [first, last] = *cut;
    segments[index] = MakeSegment(first.point, last.point, true);
    if (last.inside)
        segments.insert(segments.begin() + index + 1,
                        MakeSegment(ProjectOntoSegment(apex, old, last.point), old.b, old.onEdge));
    if (first.inside)
        segments.insert(segments.begin() + index,
                        MakeSegment(old.a, ProjectOntoSegment(apex, old, first.point), old.onEdge));
    return 1 + first.inside + last.inside;
}

void cLightBoundary::MergeStraightRuns()
{
    for (std::size_t index = 1; index < segments.size();)
    {
        BoundarySegment& previous = segments[index - 1];
        const BoundarySegment& next = segments[index];
        if (previous.b.DiffersFrom(next.a) || !PointSameWay(previous.b - previous.a, next.b - next.a))
        {
            ++index;
            continue;
        }
        previous = MakeSegment(previous.a, next.b, previous.onEdge);
        segments.erase(segments.begin() + index);
    }
}

BoundarySegment cLightBoundary::MakeSegment(Vect2 a, Vect2 b, bool onEdge) const
{
    return {a, b, std::max(apex.DistanceSq(a), apex.DistanceSq(b)), onEdge};
}

} // namespace Sim
