// How a supported body walks from edge to edge, and from brush to brush where their edges cross.

#include "sim/physics/Brush.h"
#include "sim/physics/DynamicObject.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"

#include <algorithm>
#include <cmath>

namespace Physics
{
namespace
{

constexpr float kMinGroundSpeed = 0.01f * kUnitsPerMetre;
/// Clears the edge that a body walks off.
constexpr float kLedgeLift = 2.0f;
/// Of the radius: a walker stands just near enough to keep its contact.
constexpr float kStandOff = 0.999f;
/// Ends a walk that goes round a closed outline, or between the edges of one junction, for ever.
constexpr int kMaxWalkedEdges = 4096;

} // namespace

bool cDynamicObject::CanWalkOnto(sEdgeRef edge) const
{
    const sPlacedEdge placed = world.PlaceEdge(edge);
    return placed && CanWalkOnto(placed);
}

bool cDynamicObject::CanWalkOnto(const sPlacedEdge& placed) const
{
    const float slope = SlopeAngle(placed.Normal());
    if (slope > def.wallLimit && !(def.clingsToAnySlope && placed.edge->tags.Contains(kClimbableTag)))
        return false;
    return !(slope > def.groundLimit && placed.edge->tags.Contains(kNoClimbTag));
}

sWalkEnd cDynamicObject::WalkSurface(float distance) const
{
    const bool forward = distance > 0.0f;
    const std::int32_t ownBrush = ignoredBrushes.empty() ? kNoEntity : ignoredBrushes.front();
    sWalkEnd walk{support.edge, support.parameter};
    bool changedBrush = false;

    for (int walked = 0; walked < kMaxWalkedEdges && std::isfinite(distance); ++walked)
    {
        const sPlacedEdge placed = world.PlaceEdge(walk.edge);
        if (!placed)
            break;
        const sGeoEdge& edge = *placed.edge;
        const float reached = walk.parameter + distance / edge.length;

        const sBrushIntersection* crossing =
            changedBrush ? nullptr
                         : placed.brush->FindNextIntersection(walk.edge.edgeIndex, walk.parameter, forward, ownBrush);
        changedBrush = crossing && (forward ? crossing->ownParameter < reached : reached < crossing->ownParameter);
        if (changedBrush)
        {
            distance = (reached - crossing->ownParameter) * edge.length;
            walk = {crossing->other, crossing->otherParameter};
            continue;
        }

        if (reached >= 0.0f && reached <= 1.0f)
            return CanWalkOnto(placed) ? sWalkEnd{walk.edge, reached} : sWalkEnd{};

        const bool pastEnd = reached > 1.0f;
        const float remaining = (pastEnd ? reached - 1.0f : -reached) * edge.length;
        distance = forward ? remaining : -remaining;
        walk = {{walk.edge.brushId, pastEnd ? edge.next : edge.previous}, pastEnd ? 0.0f : 1.0f};
        if (!walk.edge.IsValid())
            break;
        TakeJunction(walk, placed.ref.edgeIndex, forward);
        if (!CanWalkOnto(walk.edge))
            break;
    }
    return {};
}

/// Swaps the edge just entered for another at the same vertex when the body wants stairs or passes through this one.
void cDynamicObject::TakeJunction(sWalkEnd& walk, std::int32_t edgeLeft, bool forward) const
{
    const sPlacedEdge entered = world.PlaceEdge(walk.edge);
    if (!RefusesAtJunction(entered, forward))
        return;

    const std::int32_t vertex = walk.parameter == 0.0f ? entered.edge->startVertex : entered.edge->endVertex;
    for (const std::int32_t index : entered.geo->GetVertices()[vertex].edges)
    {
        const sPlacedEdge detour(entered.brush, index);
        if (index != entered.ref.edgeIndex && index != edgeLeft && AcceptsDetour(detour))
        {
            walk = {detour.ref, detour.edge->startVertex == vertex ? 0.0f : 1.0f};
            return;
        }
    }
}

bool cDynamicObject::RefusesAtJunction(const sPlacedEdge& placed, bool forward) const
{
    const float farHeight = (forward ? placed.End() : placed.Start()).y;
    return placed.edge->IsIgnoredBy(def.GetFilter()) ||
           (def.stairsDown && !(placed.edge->stairs && farHeight < support.point.y)) ||
           (def.stairsUp && !(placed.edge->stairs && farHeight > support.point.y));
}

bool cDynamicObject::AcceptsDetour(const sPlacedEdge& placed) const
{
    const sGeoEdge& edge = *placed.edge;
    if (edge.IsIgnoredBy(def.GetFilter()) || !(edge.stairs || def.clingsToUntaggedCeilings))
        return false;
    if (def.stairsDown && std::max(placed.Start().y, placed.End().y) > support.point.y)
        return false;
    if (def.stairsUp && std::min(placed.Start().y, placed.End().y) < support.point.y)
        return false;
    return !edge.oneWay || support.normal.Dot(edge.normal) > 0.0f;
}

/// True when a positive ground speed runs against the support's direction.
bool cDynamicObject::IsHeadingReversed() const
{
    const bool upsideDown = SlopeAngle(support.normal) > def.wallLimit;
    return facingRight == upsideDown;
}

bool cDynamicObject::MoveAlongSurface(float distance)
{
    const float speedAlongEdge = IsHeadingReversed() ? -groundSpeed : groundSpeed;
    bool heldBack = false;
    if (def.ledgeWatchDistance > 0.0f)
    {
        atLedge = !CanWalk(distance + std::copysign(def.ledgeWatchDistance, distance));
        heldBack = atLedge && !def.walksOffLedges;
    }

    if (const sWalkEnd end = heldBack ? sWalkEnd{} : WalkSurface(distance); end.edge.IsValid())
    {
        StandAt(world.PlaceEdge(end.edge), end.parameter);
        velocity = support.direction * speedAlongEdge;
        return true;
    }

    if (def.walksOffLedges)
    {
        if (const sPlacedEdge ledge = world.PlaceEdge(support.edge))
        {
            position += ledge.Normal() * kLedgeLift;
            velocity = ledge.Direction() * speedAlongEdge;
        }
        supported = false;
    }
    else
    {
        groundSpeed = 0.0f;
        velocity = {};
        position = startPosition;
    }
    return false;
}

void cDynamicObject::StandAt(const sPlacedEdge& placed, float parameter)
{
    supported = true;
    support.edge = placed.ref;
    support.point = placed.PointAt(parameter);
    support.normal = placed.Normal();
    support.direction = placed.Direction();
    support.toward = -support.normal;
    support.distance = def.radius;
    support.parameter = parameter;
    position = support.point + support.normal * (def.radius * kStandOff);

    // On stairs the body may go either way, until its owner next sets the flags.
    if (placed.edge->stairs)
        def.stairsUp = def.stairsDown = true;
}

/// True when the position needs no further integration this step.
bool cDynamicObject::UpdateGroundMovement(float dt)
{
    const cBrush* brush = world.FindBrush(support.edge.brushId);
    if (!brush || !brush->GetGeo())
        return false;

    if (frictionOn)
    {
        const float change = -dt * groundSpeed * def.groundFriction;
        groundSpeed = std::abs(change) > std::abs(groundSpeed) ? 0.0f : groundSpeed + change;
    }
    if (std::abs(groundSpeed) < kMinGroundSpeed)
    {
        groundSpeed = 0.0f;
        velocity = {};
        return true;
    }
    return MoveAlongSurface(dt * (IsHeadingReversed() ? -groundSpeed : groundSpeed));
}

void cDynamicObject::MoveAlongSupport(Vect2 displacement)
{
    // A body in the air still knows the ground it left, but must not be put back on it.
    if (!supported)
        return;
    const float distance = displacement.Dot(support.direction);
    if (distance * (facingRight ? groundSpeed : -groundSpeed) < 0.0f)
        groundSpeed = 0.0f;
    MoveAlongSurface(distance);
    CollideWithEdges();
    PushOut();
}

} // namespace Physics
