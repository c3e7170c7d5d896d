#pragma once

#include "sim/ai/navigation/TransitionKind.h"
#include "sim/physics/EdgeRef.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Physics
{
class cTrajectory;
}

namespace AI
{
class cNavNode;

enum class eNavNodeClass : std::int32_t
{
    Plain = 0,
    LeftEnd,  ///< The surface ends on the node's left.
    RightEnd, ///< The surface ends on the node's right.
    UnderLeft,
    UnderRight,
    SwingPoint,
    BothEnds
};

/// A one-way move between two nodes.
class cNavNodeTransition
{
public:
    cNavNodeTransition(cNavNode& source, cNavNode& destination, eTransitionKind moveKind);
    ~cNavNodeTransition();

    void UpdateGeometry();
    bool IsStairsUp() const;
    bool IsStairsDown() const;

    cNavNode* from;
    cNavNode* to;
    Physics::sEdgeRef key; ///< The edge it belongs to, by which searches can exclude it.
    eTransitionKind kind;
    bool disabled;
    bool intoVent = false;
    float requiredSpeed = 0.0f;
    float length = 0.0f;
    Vect2 direction;
    std::int32_t ladderObjectId = -1;
    cTagSet tags;
    std::unique_ptr<Physics::cTrajectory> trajectory; ///< The flight that a jump was tested with.
};

/// A place on the level's edges, or a swing point. Destroying it destroys every transition that touches it.
class cNavNode
{
public:
    static constexpr std::int32_t kNone = -1;

    cNavNode(std::int32_t nodeId, Vect2 at) : id(nodeId), position(at) {}
    cNavNode(const cNavNode&) = delete;
    cNavNode& operator=(const cNavNode&) = delete;
    ~cNavNode();

    cNavNodeTransition& CreateTransition(cNavNode& destination, eTransitionKind kind);

    /// The first enabled transition that leads there, or null.
    const cNavNodeTransition* FindTransitionTo(const cNavNode& destination) const;

    Physics::sEdgeRef GetFirstEdge() const { return edges.empty() ? Physics::sEdgeRef{} : edges.front(); }
    bool IsOnEdge(Physics::sEdgeRef edge) const;
    bool IsHeldByOther(std::int32_t itemId) const { return occupantId != kNone && occupantId != itemId; }

    std::int32_t id;
    Vect2 position;
    eNavNodeClass nodeClass = eNavNodeClass::Plain;
    bool isIntersection = false; ///< Made where edges of two brushes cross.
    bool isTemporary = false;    ///< The start or goal of one search.
    bool isBlocked = false;
    std::int32_t linkKey = kNone;    ///< The swing point it stands for.
    std::int32_t occupantId = kNone; ///< The item that holds that swing point.
    std::vector<std::unique_ptr<cNavNodeTransition>> outgoing;
    std::vector<cNavNodeTransition*> incoming;
    std::vector<Physics::sEdgeRef> edges;
};
} // namespace AI
