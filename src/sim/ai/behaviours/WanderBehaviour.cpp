#include "sim/ai/behaviours/WanderBehaviour.h"

#include "sim/ai/Brain.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/ParamTable.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Math.h"
#include "util/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace AI
{
namespace
{
constexpr float kMinCorpseDistance = 64.0f;
constexpr float kCorpseHeightRange = 256.0f;

bool IsStroll(const cNavNodeTransition& transition, float maxSlope)
{
    const bool isWalked =
        transition.kind == eTransitionKind::FollowSeg || transition.kind == eTransitionKind::FollowStairs;
    return isWalked && !transition.to->isTemporary && Math::Acos(std::abs(transition.direction.x)) < maxSlope;
}
} // namespace

void WanderBehaviour::Start(const cParamTable&)
{
    Brain().GetPathFollower().ClearPath();
}

void WanderBehaviour::Reset()
{
    targetNodeId = kNoNode;
    previousNodeId = kNoNode;
    trapped = false;
}

void WanderBehaviour::DoUpdate(float, const cParamTable& params, cTagSet& tags)
{
    if (!Simulation().GetPathfinder())
        return;
    if (targetNodeId == kNoNode && previousNodeId == kNoNode)
        StartOnSegment();

    if (trapped)
    {
        tags.Add(Tag::kCower);
        SetThoughts("trapped!");
    }
    if (trapped || !MoveAlongSegment(GetApproachDistance(params), tags))
        WatchTheWay(params);
    else if (const std::int32_t next = ChooseNextNode(); next != kNoNode)
        previousNodeId = std::exchange(targetNodeId, next);
    else
        tags.Add(Tag::kCower);
}

const cNavNode* WanderBehaviour::FindTargetNode() const
{
    return Simulation().GetPathfinder()->GetGraph().FindNodeById(targetNodeId);
}

void WanderBehaviour::StartOnSegment()
{
    const cNavGraph& graph = Simulation().GetPathfinder()->GetGraph();
    const auto [before, after] = graph.FindEdgeNeighbours(Body().GetGroundEdge(), FootPoint());
    if (!before || !after)
        return;
    targetNodeId = after->id;
    previousNodeId = before->id;
    if (!Faces(after->position))
        std::swap(targetNodeId, previousNodeId);
}

/// True when the target node is reached.
bool WanderBehaviour::MoveAlongSegment(float arriveDistance, cTagSet& tags)
{
    const cNavNode* node = FindTargetNode();
    if (!node)
        return false;

    const bool mustTurn = Faces(node->position) == StateHas(Tag::kBackwards);
    tags.Add(mustTurn ? Tag::kTurn : Tag::kGoForward);
    SetThoughts(mustTurn ? "turn to followseg" : "fwd to followseg");

    const auto comesFromPrevious = [this](const cNavNodeTransition* way) { return way->from->id == previousNodeId; };
    if (const auto way = std::ranges::find_if(node->incoming, comesFromPrevious); way != node->incoming.end())
    {
        RequestStairs((*way)->IsStairsUp(), (*way)->IsStairsDown());
        if ((*way)->kind != eTransitionKind::FollowStairs && Body().IsStandingOnStairs())
        {
            tags.RemoveAll(Tag::kTurn);
            tags.Add(Tag::kGoForward);
            SetThoughts("get off stairs");
        }
    }
    return FootPoint().DistanceSq(node->position) < arriveDistance * arriveDistance;
}

/// Goes back only from a dead end.
std::int32_t WanderBehaviour::ChooseNextNode() const
{
    const cNavNode* node = FindTargetNode();
    if (!node)
        return kNoNode;

    std::vector<std::int32_t> onward;
    for (const auto& transition : node->outgoing)
    {
        if (transition->to->id != previousNodeId && IsStroll(*transition, Body().Body().def.sideGroundLimit))
            onward.push_back(transition->to->id);
    }
    return onward.empty() ? previousNodeId : onward[Util::RandomIndex(Simulation().GetRandom(), onward.size())];
}

void WanderBehaviour::WatchTheWay(const cParamTable& params)
{
    const float range = std::max(params.Find("avoidcorpsedistance"_hash).AsFloat(), kMinCorpseDistance);
    const auto isBarred = [&](Side side, float roomNeeded) {
        return IsCorpseNear(side, range) || WalkableRun(side).value_or(0.0f) < roomNeeded;
    };

    if (params.Find("avoidcorpses"_hash).AsBool() && isBarred(Side::Ahead, 0.5f * range))
    {
        trapped = isBarred(Side::Behind, range);
        if (const cNavNode* node = FindTargetNode(); !trapped && node && Faces(node->position))
            std::swap(targetNodeId, previousNodeId);
    }
    else if (Body().Body().atLedge)
        std::swap(targetNodeId, previousNodeId);
    else
        trapped = false;
}

bool WanderBehaviour::IsCorpseNear(Side side, float range) const
{
    bool found = false;
    Simulation().GetRegistry().ForEachItemInRadius(Position(), range, [&](const Sim::cGameItem* other) {
        const Vect2 offset = other->GetPosition() - Position();
        found = other != &Item() && offset.LengthSq() < range * range && std::abs(offset.y) <= kCorpseHeightRange &&
                other->GetStateGraph() && other->IsCharacter() && other->State().team == Item().State().team &&
                (other->IsDead() || other->HasStateTag("dead"_hash)) &&
                Faces(other->GetPosition()) == (side == Side::Ahead);
        return !found;
    });
    return found;
}
} // namespace AI
