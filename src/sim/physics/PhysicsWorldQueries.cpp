// The world's casts, and its runs along connected surfaces.

#include "sim/physics/Brush.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>

namespace Physics
{
namespace
{

constexpr float kRayLength = 2056.0f;

/// The places that a walk has been, so that it can tell when it is going round a loop.
template <typename Place>
class cVisited
{
public:
    /// False when the place was visited before.
    bool Add(const Place& place)
    {
        if (std::ranges::find(places, place) != places.end())
            return false;
        places.push_back(place);
        return true;
    }

private:
    boost::container::small_vector<Place, 64> places;
};

bool IsOfKind(const sPlacedEdge& placed, const sSurfaceKind& kind)
{
    const float slope = SlopeAngle(placed.Normal());
    return slope >= kind.minSlope && slope < kind.maxSlope && (!kind.tag || placed.edge->tags.Contains(kind.tag));
}

bool IsSameClass(const sPlacedEdge& first, const sPlacedEdge& second)
{
    const float firstSlope = SlopeAngle(first.Normal());
    const float secondSlope = SlopeAngle(second.Normal());
    return (firstSlope < kGroundLimit) == (secondSlope < kGroundLimit) &&
           (firstSlope < kWallLimit) == (secondSlope < kWallLimit) && first.edge->stairs == second.edge->stairs;
}

bool HasVentBetween(const sPlacedEdge& placed, std::int32_t nextEdge, bool forward)
{
    const sGeoVertex& vertex = placed.geo->GetVertices()[forward ? placed.edge->endVertex : placed.edge->startVertex];
    return std::ranges::any_of(vertex.edges, [&](std::int32_t index) {
        return index != placed.ref.edgeIndex && index != nextEdge && placed.geo->GetEdge(index)->vent;
    });
}

float DistanceAlong(const sPlacedEdge& placed, Vect2 from, Vect2 to)
{
    return std::abs((to - from).Dot(placed.Direction()));
}

} // namespace

sPlacedEdge cPhysicsWorld::PlaceEdge(sEdgeRef edge) const
{
    return {FindBrush(edge.brushId), edge.edgeIndex};
}

const sGeoEdge* cPhysicsWorld::GetEdge(sEdgeRef edge) const
{
    return PlaceEdge(edge).edge;
}

Vect2 cPhysicsWorld::GetEdgeNormal(sEdgeRef edge) const
{
    const sGeoEdge* found = GetEdge(edge);
    return found ? found->normal : Vect2{};
}

bool cPhysicsWorld::SegmentCast(Vect2 from, Vect2 to, sSegmentHit& hit, EdgeFlags filter,
                                std::int32_t excludedBrush) const
{
    if (!(from.DistanceSq(to) > 0.0f))
        return false;

    const cBrush* nearestBrush = nullptr;
    sEdgeCrossing nearest;
    for (const auto& brush : brushes)
    {
        const cGeo* geo = brush->GetGeo();
        if (!geo || brush->GetId() == excludedBrush)
            continue;
        const Matrix23& toLocal = brush->GetInverse();
        sEdgeCrossing crossing;
        if (geo->GetTree().SegmentCast(toLocal.TransformPoint(from), toLocal.TransformPoint(to), false, filter,
                                       crossing) &&
            (!nearestBrush || crossing.fraction < nearest.fraction))
        {
            nearestBrush = brush.get();
            nearest = crossing;
        }
    }
    if (!nearestBrush)
        return false;

    const sPlacedEdge placed(nearestBrush, nearest.edgeIndex);
    hit = {placed.ref, nearest.fraction, from + (to - from) * nearest.fraction, placed.Normal()};
    return true;
}

bool cPhysicsWorld::RayCast(Vect2& origin, Vect2 direction, sEdgeRef& edge) const
{
    sSegmentHit hit;
    if (!SegmentCast(origin, origin + direction.Normalized() * kRayLength, hit))
        return false;
    origin = hit.point;
    edge = hit.edge;
    return true;
}

bool cPhysicsWorld::BallisticCast(Vect2 start, Vect2 velocity, float maxTime, float timeStep, sSegmentHit& hit) const
{
    if (!(timeStep > 0.0f))
        return false;

    float elapsed = 0.0f;
    for (std::size_t step = 0; elapsed < maxTime && step < kMaxFlightSteps; ++step)
    {
        velocity.y -= kGravity * timeStep;
        const Vect2 next = start + velocity * timeStep;
        if (SegmentCast(start, next, hit))
        {
            hit.fraction = timeStep * hit.fraction + elapsed;
            return true;
        }
        elapsed += timeStep;
        start = next;
    }
    return false;
}

bool cPhysicsWorld::IsPointInAnyBrush(Vect2 point) const
{
    return std::ranges::any_of(brushes, [point](const auto& brush) {
        return brush->GetGeo() && brush->GetGeo()->IsPointInside(brush->GetInverse().TransformPoint(point));
    });
}

bool cPhysicsWorld::NextEdgeAlongSurface(const sSurfacePoint& from, const sSurfaceWalk& walk, sSurfacePoint& next) const
{
    const sPlacedEdge placed(FindLiveOrRemovedBrush(from.edge.brushId), from.edge.edgeIndex);
    if (!placed)
    {
        next = {from.point, {}};
        return false;
    }

    if (const sBrushIntersection* crossing = placed.brush->FindNextIntersection(
            from.edge.edgeIndex, placed.ParameterOf(from.point), walk.forward, walk.excludedBrush))
    {
        const cBrush* other = FindBrush(crossing->other.brushId);
        if (other && (other->pathing || !walk.pathingOnly))
        {
            next = {crossing->point, crossing->other};
            return true;
        }
    }

    std::int32_t neighbour = walk.forward ? placed.edge->next : placed.edge->previous;
    if (neighbour != kNoEdge && !walk.skipVentCheck && HasVentBetween(placed, neighbour, walk.forward))
        neighbour = kNoEdge;
    next = {walk.forward ? placed.End() : placed.Start(), {placed.ref.brushId, neighbour}};
    return neighbour != kNoEdge;
}

float cPhysicsWorld::MeasureSurfaceRun(sSurfacePoint from, const sSurfaceWalk& walk, const sSurfaceKind& kind,
                                       float maxGap) const
{
    const sEdgeRef startEdge = from.edge;
    cVisited<std::pair<sEdgeRef, Vect2>> entered;
    float total = 0.0f;
    float gap = 0.0f;
    while (const sPlacedEdge placed{FindLiveOrRemovedBrush(from.edge.brushId), from.edge.edgeIndex})
    {
        sSurfacePoint next;
        const bool goesOn = NextEdgeAlongSurface(from, walk, next);
        const float length = DistanceAlong(placed, from.point, next.point);
        gap = IsOfKind(placed, kind) ? 0.0f : gap + length;
        if (!(gap <= maxGap))
            break;
        total += length;
        if (!goesOn || next.edge == startEdge || !std::isfinite(length) || !entered.Add({next.edge, next.point}))
            break;
        from = next;
    }
    return total;
}

bool cPhysicsWorld::IsConnectedAlongSurface(sSurfacePoint from, const sSurfacePoint& target, float maxSlope,
                                            float maxGap, std::int32_t excludedBrush, bool skipVentCheck) const
{
    if (!from.edge.IsValid() || !target.edge.IsValid())
        return false;
    if (from.edge == target.edge)
        return true;

    const Vect2 offset = target.point - from.point;
    const bool forward = Math::IsNearZero(offset.x) ? offset.y < 0.0f : offset.x > 0.0f;
    const sSurfaceWalk walk{.forward = forward, .excludedBrush = excludedBrush, .skipVentCheck = skipVentCheck};

    cVisited<sEdgeRef> visited;
    float gap = 0.0f;
    for (sSurfacePoint next; visited.Add(from.edge); from = next)
    {
        const sPlacedEdge placed = PlaceEdge(from.edge);
        if (!placed)
            break;
        const bool goesOn = NextEdgeAlongSurface(from, walk, next);
        const float length = DistanceAlong(placed, from.point, next.point);
        const bool walkable = SlopeAngle(placed.Normal()) < maxSlope;
        gap = walkable ? 0.0f : gap + length;
        if (from.edge == target.edge && DistanceAlong(placed, from.point, target.point) <= length)
            return walkable || gap < maxGap;
        if (gap > maxGap || !goesOn)
            break;
    }
    return false;
}

bool cPhysicsWorld::IsOnSameSurfaceAhead(sSurfacePoint from, const sSurfacePoint& target, bool forward) const
{
    const sPlacedEdge first = PlaceEdge(from.edge);
    cVisited<sEdgeRef> visited;
    for (sSurfacePoint next; visited.Add(from.edge); from = next)
    {
        const sPlacedEdge placed = PlaceEdge(from.edge);
        if (!placed || !IsSameClass(first, placed))
            break;
        const bool goesOn = NextEdgeAlongSurface(from, {.forward = forward}, next);
        if (from.edge == target.edge)
        {
            const float ahead = (target.point - from.point).Dot(forward ? placed.Direction() : -placed.Direction());
            return ahead >= 0.0f && ahead <= DistanceAlong(placed, from.point, next.point);
        }
        if (!goesOn)
            break;
    }
    return false;
}

} // namespace Physics
