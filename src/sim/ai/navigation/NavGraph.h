#pragma once

#include "sim/ai/navigation/NavNode.h"
#include "util/SpatialHash.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Physics
{
class cBrush;
struct sGeoEdge;
} // namespace Physics

namespace AI
{
/// The nodes on either side of a position along an edge; each may be null.
struct sEdgeNeighbours
{
    cNavNode* before = nullptr;
    cNavNode* after = nullptr;
};

/// How a character moves along an edge, judged by the edge as it is stored, before its brush turns it.
eTransitionKind EdgeTransitionKind(const Physics::sGeoEdge& edge);

/// The network of places and moves over which characters find their way. cNavGenerator fills it.
class cNavGraph
{
public:
    using NodeList = std::span<cNavNode* const>;

    /// Drops every node; the brushes' recorded states stay.
    void Clear();

    /// Points closer than 40 units to a node share it.
    cNavNode& FindOrCreateNodeAt(Vect2 position);

    /// A start or goal node, which the graph does not list. It must go before the graph is cleared.
    std::unique_ptr<cNavNode> CreateTemporaryNode(Vect2 position);

    /// The edge's world normal decides along which axis its nodes are ordered.
    void AttachNodeToEdge(cNavNode& node, Physics::sEdgeRef edge, Vect2 worldNormal);
    void RegisterLinkNode(cNavNode& node, std::int32_t linkKey);

    std::size_t GetNodeCount() const { return nodes.size(); }
    const cNavNode* FindNodeById(std::int32_t id) const;
    cNavNode* FindLinkNode(std::int32_t linkKey) const;
    cNavNode* FindNearestNode(Vect2 position, float halfSide) const;
    cNavNode* FindNearestLinkedNode(Vect2 position) const;
    sEdgeNeighbours FindEdgeNeighbours(Physics::sEdgeRef edge, Vect2 position) const;
    NodeList GetEdgeNodes(Physics::sEdgeRef edge) const;
    bool HasNodesOnBrush(std::int32_t brushId) const { return brushNodes.contains(brushId); }
    const cSpatialHash<cNavNode*>& GetSpatialIndex() const { return index; }

    /// Records whether a brush is there to walk on, without touching its nodes yet.
    void RecordBrushState(std::int32_t brushId, bool active) { brushStates[brushId] = active; }

    /// Records the state, and opens or closes the brush's nodes and transitions to match.
    void SetBrushState(std::int32_t brushId, bool active);
    const std::map<std::int32_t, bool>& GetBrushStates() const { return brushStates; }

    /// Carries the brush's nodes along with its last move.
    void MoveBrushNodes(const Physics::cBrush& brush);

private:
    static constexpr float kCellSize = 256.0f;

    NodeList GetBrushNodes(std::int32_t brushId) const;
    bool LiesOnOtherActiveBrush(const cNavNode& node, std::int32_t brushId);

    std::vector<std::unique_ptr<cNavNode>> nodes; ///< By ascending id.
    std::map<Physics::sEdgeRef, std::vector<cNavNode*>> edgeNodes;
    std::map<std::int32_t, cNavNode*> linkNodes;
    std::map<std::int32_t, std::vector<cNavNode*>> brushNodes;
    std::map<std::int32_t, bool> brushStates;
    cSpatialHash<cNavNode*> index{kCellSize};
    std::int32_t nextNodeId = 0;
};
} // namespace AI
