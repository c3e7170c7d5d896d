#include "sim/ai/navigation/NavGraph.h"

#include "sim/ai/navigation/EdgeTags.h"
#include "sim/physics/Brush.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsConstants.h"

#include <algorithm>
#include <limits>

namespace AI
{
namespace
{
constexpr float kMergeDistance = 40.0f;
constexpr float kLinkSnapDistance = 256.0f;

/// Nodes are ordered by height on edges with a slope between the ground limit and this, else from left to right.
constexpr float kUprightLimit = Math::Radians(100.0f);

/// Orders positions around an edge's only node.
constexpr Vect2 kDiagonalAxis{0.707f, 0.707f};

template <class Filter>
cNavNode* FindNearest(const cSpatialHash<cNavNode*>& index, Vect2 position, float halfSide, Filter&& accepts)
{
    cNavNode* nearest = nullptr;
    float nearestSq = std::numeric_limits<float>::max();
    index.ForEachInSquare(position, halfSide, [&](cNavNode* node) {
        const float distanceSq = node->position.DistanceSq(position);
        if (distanceSq < nearestSq && accepts(*node, distanceSq))
        {
            nearest = node;
            nearestSq = distanceSq;
        }
        return true;
    });
    return nearest;
}

template <class Key>
cNavGraph::NodeList NodesAt(const std::map<Key, std::vector<cNavNode*>>& lists, Key key)
{
    const auto found = lists.find(key);
    return found != lists.end() ? cNavGraph::NodeList(found->second) : cNavGraph::NodeList();
}
} // namespace

eTransitionKind EdgeTransitionKind(const Physics::sGeoEdge& edge)
{
    using enum eTransitionKind;
    if (edge.stairs)
        return FollowStairs;

    const float slope = Physics::SlopeAngle(edge.normal);
    if (slope > Physics::kWallLimit)
    {
        if (edge.tags.Contains(EdgeTag::kOverhang))
            return Overhang;
        return edge.tags.Contains(Physics::kClimbableTag) ? FollowCeiling : FollowSeg;
    }
    if (slope > Physics::kGroundLimit)
        return FollowWall;
    return edge.tags.Contains(EdgeTag::kVent) || edge.tags.Contains(EdgeTag::kCrawlSpace) ? FollowVent : FollowSeg;
}

void cNavGraph::Clear()
{
    nodes.clear();
    edgeNodes.clear();
    linkNodes.clear();
    brushNodes.clear();
    index.Clear();
    nextNodeId = 0;
}

cNavNode& cNavGraph::FindOrCreateNodeAt(Vect2 position)
{
    cNavNode* found = nullptr;
    index.ForEachInSquare(position, kMergeDistance, [&](cNavNode* node) {
        if (node->position.DistanceSq(position) < kMergeDistance * kMergeDistance)
            found = node;
        return !found;
    });
    if (found)
        return *found;

    cNavNode& node = *nodes.emplace_back(std::make_unique<cNavNode>(nextNodeId++, position));
    index.Insert(&node, position);
    return node;
}

std::unique_ptr<cNavNode> cNavGraph::CreateTemporaryNode(Vect2 position)
{
    auto node = std::make_unique<cNavNode>(nextNodeId++, position);
    node->isTemporary = true;
    return node;
}

void cNavGraph::AttachNodeToEdge(cNavNode& node, Physics::sEdgeRef edge, Vect2 worldNormal)
{
    if (!edge.IsValid() || node.IsOnEdge(edge))
        return;
    if (std::ranges::find(node.edges, edge.brushId, &Physics::sEdgeRef::brushId) == node.edges.end())
        brushNodes[edge.brushId].push_back(&node);
    node.edges.push_back(edge);

    const float slope = Physics::SlopeAngle(worldNormal);
    const bool isUpright = slope > Physics::kGroundLimit && slope < kUprightLimit;
    const auto coordinate = [=](const cNavNode* other) { return isUpright ? other->position.y : other->position.x; };
    std::vector<cNavNode*>& onEdge = edgeNodes[edge];
    onEdge.insert(std::ranges::lower_bound(onEdge, coordinate(&node), {}, coordinate), &node);
}

void cNavGraph::RegisterLinkNode(cNavNode& node, std::int32_t linkKey)
{
    node.linkKey = linkKey;
    linkNodes[linkKey] = &node;
}

const cNavNode* cNavGraph::FindNodeById(std::int32_t id) const
{
    const auto found = std::ranges::lower_bound(nodes, id, {}, [](const auto& node) { return node->id; });
    return found != nodes.end() && (*found)->id == id ? found->get() : nullptr;
}

cNavNode* cNavGraph::FindLinkNode(std::int32_t linkKey) const
{
    const auto found = linkNodes.find(linkKey);
    return found != linkNodes.end() ? found->second : nullptr;
}

cNavNode* cNavGraph::FindNearestNode(Vect2 position, float halfSide) const
{
    return FindNearest(index, position, halfSide, [](const cNavNode&, float) { return true; });
}

cNavNode* cNavGraph::FindNearestLinkedNode(Vect2 position) const
{
    return FindNearest(index, position, kLinkSnapDistance, [](const cNavNode& node, float distanceSq) {
        return node.linkKey != cNavNode::kNone && distanceSq <= kLinkSnapDistance * kLinkSnapDistance;
    });
}

sEdgeNeighbours cNavGraph::FindEdgeNeighbours(Physics::sEdgeRef edge, Vect2 position) const
{
    const NodeList onEdge = GetEdgeNodes(edge);
    if (onEdge.empty())
        return {};

    const Vect2 origin = onEdge.front()->position;
    const Vect2 span = onEdge.back()->position - origin;
    const Vect2 axis = span.LengthSq() > 0.0f ? span.Normalized() : kDiagonalAxis;
    const float wanted = axis.Dot(position - origin);

    sEdgeNeighbours neighbours;
    for (cNavNode* node : onEdge)
    {
        if (axis.Dot(node->position - origin) >= wanted)
        {
            neighbours.after = node;
            break;
        }
        neighbours.before = node;
    }
    return neighbours;
}

cNavGraph::NodeList cNavGraph::GetEdgeNodes(Physics::sEdgeRef edge) const
{
    return NodesAt(edgeNodes, edge);
}

cNavGraph::NodeList cNavGraph::GetBrushNodes(std::int32_t brushId) const
{
    return NodesAt(brushNodes, brushId);
}

void cNavGraph::SetBrushState(std::int32_t brushId, bool active)
{
    RecordBrushState(brushId, active);
    for (cNavNode* node : GetBrushNodes(brushId))
    {
        // Between two of its crossings, an active brush covers the other brush's edge.
        for (const auto& transition : node->outgoing)
        {
            if (transition->key.brushId == brushId)
                transition->disabled = !active;
            else if (node->isIntersection && transition->to->isIntersection)
                transition->disabled = active;
        }
        node->isBlocked = !active && !LiesOnOtherActiveBrush(*node, brushId);
    }
}

/// A brush that has no state yet is recorded as inactive.
bool cNavGraph::LiesOnOtherActiveBrush(const cNavNode& node, std::int32_t brushId)
{
    return std::ranges::any_of(
        node.edges, [&](Physics::sEdgeRef edge) { return edge.brushId != brushId && brushStates[edge.brushId]; });
}

void cNavGraph::MoveBrushNodes(const Physics::cBrush& brush)
{
    for (cNavNode* node : GetBrushNodes(brush.GetId()))
        node->position = brush.GetTransform().TransformPoint(brush.GetPreviousInverse().TransformPoint(node->position));
}
} // namespace AI
