#include "presentation/cameras/Rail.h"

#include "util/LineSegment.h"

#include <cmath>

namespace
{

constexpr float kCloseToEdgeSq = 10.0f * 10.0f;
/// A push or a walk shorter than this counts as none.
constexpr float kNegligible = 0.1f;
constexpr float kShortestEdge = 1e-5f;
/// Priorities below 0 never win a choice.
constexpr std::int32_t kNoPriority = -1;

/// An edge in the direction in which it is walked.
struct sLeg
{
    const sRailEdge* edge = nullptr;
    const sRailNode* from = nullptr;
    const sRailNode* to = nullptr;
};

sLeg MakeLeg(const RailCameraDefinition& rail, const sRailEdge& edge, bool forward)
{
    return {&edge, &rail.nodes[forward ? edge.node1 : edge.node2], &rail.nodes[forward ? edge.node2 : edge.node1]};
}

Vect2 PositionAt(const RailCameraDefinition& rail, sRailPoint point)
{
    return Vect2::Lerp(rail.nodes[point.edge->node1].position, rail.nodes[point.edge->node2].position, point.t);
}

/// A leg without an edge at a dead end.
sLeg FindNextLeg(const RailCameraDefinition& rail, const sLeg& leg)
{
    const Vect2 heading = leg.to->position - leg.from->position;
    sLeg best;
    std::int32_t bestPriority = kNoPriority;
    for (const std::uint32_t index : leg.to->adjacentEdges)
    {
        const sRailEdge& edge = rail.edges[index];
        const sRailNode* farNode = &rail.nodes[&rail.nodes[edge.node1] == leg.to ? edge.node2 : edge.node1];
        if (&edge != leg.edge && edge.priority > bestPriority && heading.Dot(farNode->position - leg.to->position) >= 0)
        {
            best = {&edge, leg.to, farNode};
            bestPriority = edge.priority;
        }
    }
    return best;
}

Vect2 WithNodeOffset(const sLeg& leg, Vect2 point)
{
    const float length = leg.from->position.Distance(leg.to->position);
    const float fraction = length > 0.0f ? leg.from->position.Distance(point) / length : 0.0f;
    return point + Vect2::Lerp(leg.from->nodeOffset, leg.to->nodeOffset, fraction);
}

Vect2 Walk(const RailCameraDefinition& rail, sLeg leg, Vect2 position, float distance)
{
    std::size_t edgesWithoutProgress = 0;
    float toNode = position.Distance(leg.to->position);
    while (distance - toNode > kNegligible)
    {
        const float beyond = distance - toNode;
        edgesWithoutProgress = toNode < kShortestEdge || beyond == distance ? edgesWithoutProgress + 1 : 0;
        const sLeg next = FindNextLeg(rail, leg);
        if (!next.edge || edgesWithoutProgress > rail.edges.size())
            return WithNodeOffset(leg, leg.to->position);
        leg = next;
        position = leg.from->position;
        distance = beyond;
        toNode = position.Distance(leg.to->position);
    }
    const float fraction = toNode >= kShortestEdge ? distance / toNode : 0.0f;
    return WithNodeOffset(leg, Vect2::Lerp(position, leg.to->position, fraction));
}

} // namespace

sRailPoint FindEdge(const RailCameraDefinition& rail, Vect2 point)
{
    const auto segmentOf = [&](const sRailEdge& edge) {
        return LineSegment(rail.nodes[edge.node1].position, rail.nodes[edge.node2].position);
    };

    const sRailEdge* nearest = nullptr;
    const sRailEdge* preferred = nullptr;
    float nearestSq = 0.0f;
    for (const sRailEdge& edge : rail.edges)
    {
        const float distanceSq = segmentOf(edge).DistanceSq(point);
        if (distanceSq < kCloseToEdgeSq && edge.priority > (preferred ? preferred->priority : kNoPriority))
            preferred = &edge;
        if (!nearest || distanceSq < nearestSq)
        {
            nearest = &edge;
            nearestSq = distanceSq;
        }
    }
    const sRailEdge* chosen = preferred ? preferred : nearest;
    return chosen ? sRailPoint{chosen, segmentOf(*chosen).Project(point)} : sRailPoint{};
}

Vect2 WalkRail(const RailCameraDefinition& rail, sRailPoint start, Vect2 push, float shift)
{
    const Vect2 position = PositionAt(rail, start);
    if (push.LengthSq() < kNegligible && std::abs(shift) < kNegligible)
    {
        const sLeg leg = MakeLeg(rail, *start.edge, true);
        return position + Vect2::Lerp(leg.from->nodeOffset, leg.to->nodeOffset, start.t);
    }
    const sRailPoint pushed = FindEdge(rail, position + push);
    return Walk(rail, MakeLeg(rail, *pushed.edge, shift > 0.0f), PositionAt(rail, pushed), std::abs(shift));
}
