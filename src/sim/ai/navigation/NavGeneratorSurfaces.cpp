#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/navigation/EdgeTags.h"
#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/ai/navigation/NavGenerator.h"
#include "sim/ai/navigation/NavGraph.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"

#include <algorithm>
#include <cmath>

namespace AI
{
namespace
{
using Physics::sGeoEdge;
using Physics::sPlacedEdge;

constexpr float kOneWayNodeDepth = 1.0f;
constexpr float kOneWayProbeDepth = 2000.0f;
constexpr float kMinOneWayDrop = 64.0f;
constexpr float kJumpUpHeadRoom = 64.0f;
constexpr float kMinBridgeThickness = 40.0f;
constexpr float kMaxBridgeThickness = 160.0f;
constexpr float kMaxOneWaySamples = 4095.0f;

/// Edges that lean over this far are followed only where they are tagged for it.
constexpr float kOverheadSlope = Math::Radians(100.0f);

Vect2 AwayFromVertex(const sPlacedEdge& placed, std::int32_t vertexIndex)
{
    return placed.edge->startVertex == vertexIndex ? placed.Direction() : -placed.Direction();
}

eNavNodeClass ClassifyCorner(const sPlacedEdge& first, const sPlacedEdge& second, std::int32_t vertexIndex)
{
    const Vect2 a = AwayFromVertex(first, vertexIndex);
    const Vect2 b = AwayFromVertex(second, vertexIndex);
    const bool isOpen = a.Dot(b) < 0.0f;
    const bool isHollow = first.Normal().Dot(b) > 0.0f && second.Normal().Dot(a) > 0.0f;
    if (isOpen || isHollow || Math::IsNearZero(b.y - a.y))
        return eNavNodeClass::Plain;

    const Vect2 heading = first.edge->direction + second.edge->direction;
    if (heading.y > 0.0f)
        return heading.x >= 0.0f ? eNavNodeClass::LeftEnd : eNavNodeClass::UnderLeft;
    return heading.x >= 0.0f ? eNavNodeClass::RightEnd : eNavNodeClass::UnderRight;
}

eNavNodeClass ClassifyVertex(const Physics::cBrush& brush, std::int32_t vertexIndex)
{
    const std::vector<std::int32_t>& edges = brush.GetGeo()->GetVertices()[vertexIndex].edges;
    const sPlacedEdge first(&brush, edges.front());
    if (edges.size() == 2)
        return ClassifyCorner(first, {&brush, edges.back()}, vertexIndex);
    if (edges.size() > 2 || first.edge->vent)
        return eNavNodeClass::Plain;
    return first.edge->startVertex == vertexIndex ? eNavNodeClass::LeftEnd : eNavNodeClass::RightEnd;
}

bool CanBePassedVertically(const sGeoEdge& edge)
{
    if (edge.normal.y < 0.0f)
        return edge.tags.Contains(Physics::kClimbableTag);
    return edge.normal.y > 0.0f && (edge.oneWay || edge.vent || edge.stairs);
}

/// Always odd, so that one sample lies in the middle.
int CountOneWaySamples(float length, float spacing)
{
    return spacing > 0.0f ? static_cast<int>(std::min(length / spacing, kMaxOneWaySamples)) | 1 : 1;
}

bool CanBeFollowed(const sPlacedEdge& placed)
{
    const cTagSet& tags = placed.edge->tags;
    const float slope = Physics::SlopeAngle(placed.Normal());
    if (slope >= kOverheadSlope && !tags.Contains(Physics::kClimbableTag) && !tags.Contains(EdgeTag::kOverhang))
        return false;
    if (slope > Physics::kGroundLimit && tags.Contains(Physics::kNoClimbTag))
        return false;
    return !tags.Contains(EdgeTag::kNoPath) && !tags.Contains("slideable"_hash);
}

cNavNodeTransition& Link(cNavNode& from, cNavNode& to, eTransitionKind kind, Physics::sEdgeRef key, bool intoVent)
{
    cNavNodeTransition& transition = from.CreateTransition(to, kind);
    transition.key = key;
    transition.intoVent = intoVent;
    return transition;
}
} // namespace

void cNavGenerator::AddVertexNode(const Physics::cBrush& brush, std::int32_t vertexIndex)
{
    const Physics::cGeo& geo = *brush.GetGeo();
    const Physics::sGeoVertex& vertex = geo.GetVertices()[vertexIndex];
    const auto isBarred = [&](std::int32_t edge) { return geo.GetEdge(edge)->tags.Contains(EdgeTag::kNoPath); };
    if (std::ranges::all_of(vertex.edges, isBarred))
        return;

    const Vect2 position = brush.GetTransform().TransformPoint(vertex.position);
    const std::int32_t firstBrushId = world.GetBrushes().front()->GetId();
    if (IsInsideOtherBrush(position, brush.GetId()) || IsInsideOtherBrush(position, firstBrushId))
        return;

    cNavNode& node = graph.FindOrCreateNodeAt(position);
    SetNodeClass(node, ClassifyVertex(brush, vertexIndex));
    for (const std::int32_t edge : vertex.edges)
        Attach(node, {brush.GetId(), edge});
}

void cNavGenerator::SetNodeClass(cNavNode& node, eNavNodeClass nodeClass)
{
    using enum eNavNodeClass;
    const bool endsMeet =
        (node.nodeClass == LeftEnd && nodeClass == RightEnd) || (node.nodeClass == RightEnd && nodeClass == LeftEnd);
    node.nodeClass = endsMeet ? BothEnds : nodeClass;

    if (node.nodeClass == LeftEnd)
        leftEnds.push_back(&node);
    else if (node.nodeClass == UnderLeft || node.nodeClass == UnderRight)
        lowerCorners.push_back(&node);
    else if (node.nodeClass == RightEnd)
    {
        rightEndIndex.Insert(rightEnds.size(), node.position);
        rightEnds.push_back(&node);
    }
}

/// Each crossing is listed by both brushes; the later one makes its node.
void cNavGenerator::AddCrossingNodes(const Physics::cBrush& brush)
{
    for (const Physics::sBrushIntersection& crossing : brush.GetIntersections())
    {
        const std::int32_t otherId = crossing.other.brushId;
        if (otherId >= brush.GetId() || IsInsideOtherBrush(crossing.point, brush.GetId(), otherId))
            continue;
        cNavNode& node = NodeOn({crossing.point, crossing.other});
        node.isIntersection = true;
        Attach(node, {brush.GetId(), crossing.ownEdge});
    }
}

/// Only brushes that have nodes already count.
bool cNavGenerator::IsInsideOtherBrush(Vect2 point, std::int32_t excluded, std::int32_t alsoExcluded) const
{
    return std::ranges::any_of(world.GetBrushes(), [&](const auto& brush) {
        const Physics::cGeo* geo = brush->GetGeo();
        if (!geo || brush->GetId() == excluded || brush->GetId() == alsoExcluded)
            return false;
        const Vect2 local = brush->GetInverse().TransformPoint(point);
        return geo->GetBounds().Contains(local) && graph.HasNodesOnBrush(brush->GetId()) && geo->IsPointInside(local);
    });
}

void cNavGenerator::AddOneWayLinks(const sPlacedEdge& placed)
{
    if (!CanBePassedVertically(*placed.edge))
        return;
    const Vect2 start = placed.Start();
    const Vect2 span = placed.End() - start;
    const int samples = CountOneWaySamples(placed.edge->length, params.maxOneWayDistance);
    for (int i = 1; i <= samples; ++i)
        AddOneWayLinksAt(placed, start + span * static_cast<float>(i) / static_cast<float>(samples + 1));
}

void cNavGenerator::AddOneWayLinksAt(const sPlacedEdge& placed, Vect2 sample)
{
    using enum eTransitionKind;
    const Vect2 top = sample - Vect2{0.0f, kOneWayNodeDepth};
    if (IsInsideOtherBrush(top, placed.ref.brushId))
        return;

    const Physics::sSurfacePoint abyss{top - Vect2{0.0f, kOneWayProbeDepth}, {}};
    const Physics::sSurfacePoint ground = FindObstacle(world, top, abyss.point).value_or(abyss);
    if (ground.edge == placed.ref || top.DistanceSq(ground.point) <= kMinOneWayDrop * kMinOneWayDrop)
        return;

    cNavNode& upper = NodeOn({top, placed.ref});
    const auto underside = FindObstacle(world, ground.point, top);
    const float thicknessSq = underside && underside->edge != placed.ref ? top.DistanceSq(underside->point) : 0.0f;
    if (thicknessSq > kMinBridgeThickness * kMinBridgeThickness &&
        thicknessSq <= kMaxBridgeThickness * kMaxBridgeThickness)
    {
        const bool isVent = placed.edge->vent;
        cNavNode& below = NodeOn(*underside);
        Link(below, upper, SwitchBridgeSide, underside->edge, isVent);
        if (placed.edge->tags.Contains("bridge"_hash))
            Link(upper, below, SwitchBridgeSide, placed.ref, isVent);
        else if (ground.edge.IsValid())
            Link(upper, NodeOn(ground), OneWayJumpDown, placed.ref, isVent);
    }
    else if (ground.edge.IsValid())
    {
        cNavNode& lower = NodeOn(ground);
        const float rise = std::abs(lower.position.y - upper.position.y) + kJumpUpHeadRoom;
        Link(upper, lower, OneWayJumpDown, placed.ref, false);
        Link(lower, upper, OneWayJumpUp, ground.edge, false).requiredSpeed = std::sqrt(rise * 2.0f * Physics::kGravity);
    }
}

void cNavGenerator::AddFollowLinks(const sPlacedEdge& placed)
{
    if (!CanBeFollowed(placed))
        return;

    const eTransitionKind kind = EdgeTransitionKind(*placed.edge);
    const auto link = [&](cNavNode& from, cNavNode& to) {
        Link(from, to, kind, placed.ref, !placed.edge->vent && LeavesThroughVent(from, to)).tags = placed.edge->tags;
    };
    const cNavGraph::NodeList nodes = graph.GetEdgeNodes(placed.ref);
    for (std::size_t i = 1; i < nodes.size(); ++i)
    {
        link(*nodes[i], *nodes[i - 1]);
        link(*nodes[i - 1], *nodes[i]);
    }
}

bool cNavGenerator::LeavesThroughVent(const cNavNode& from, const cNavNode& to) const
{
    const Vect2 heading = (to.position - from.position).Normalized();
    return std::ranges::any_of(from.edges, [&](Physics::sEdgeRef ref) {
        const sGeoEdge* edge = world.GetEdge(ref);
        return edge && edge->vent && edge->normal.Dot(heading) < 0.0f;
    });
}
} // namespace AI
