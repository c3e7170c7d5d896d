#include "sim/ai/navigation/PathSearch.h"

#include "sim/ai/navigation/NavGenerationParams.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace AI
{
namespace
{
constexpr float kOccupiedPenalty = 500.0f;

/// Crawling and climbing past another character is to be avoided; flying past is fine.
bool MindsOccupants(eTransitionKind kind)
{
    using enum eTransitionKind;
    return kind == FollowSeg || kind == FollowWall || kind == FollowCeiling || kind == FollowVent || kind == Overhang ||
           kind == SwitchBridgeSide;
}
} // namespace

cSearchParams::cSearchParams(const sPathRequest& request, const sNavGenerationParams& navParams)
    : sPathRequest(request), tuning(navParams)
{
}

float cSearchParams::EstimateCost(const cNavNode& node) const
{
    return node.position.Distance(goalNode->position);
}

bool cSearchParams::IsOpen(const cNavNodeTransition& transition) const
{
    const cNavNode& to = *transition.to;
    if (to.isBlocked || transition.disabled || (to.isTemporary && &to != goalNode))
        return false;
    return std::ranges::find(excludedEdges, transition.key) == excludedEdges.end();
}

bool cSearchParams::CanPerform(const cNavNodeTransition& transition) const
{
    const sPathingCapabilities& can = capabilities;
    const float rise = transition.to->position.y - transition.from->position.y;
    const bool isFastEnough = can.maxJumpSpeed > transition.requiredSpeed;

    using enum eTransitionKind;
    switch (transition.kind)
    {
    case LinkAttach:
        return can.canUseSwingPoints && transition.from->linkKey == transition.to->linkKey;
    case FollowSeg:
    case FollowStairs:
        return true;
    case FollowWall:
        return can.canClimbWall || CanHopOver(transition);
    case FollowCeiling:
    case Overhang:
    case SwitchBridgeSide:
        return can.canClimbCeiling;
    case FollowVent:
        return can.canUseVents;
    case Fall:
        return std::abs(rise) <= can.maxFallDistance;
    case Jump:
    case WallJumpDown:
        return isFastEnough && (rise > 0.0f || rise > -can.maxFallDistance);
    case OneWayJumpUp:
        return can.canUseOneWay && isFastEnough;
    case OneWayJumpDown:
        return can.canUseOneWay && transition.length < can.maxFallDistance;
    case LadderUp:
    case LadderDown:
    case LadderMount:
    case LadderDismount:
        return can.canUseLadders;
    case UseDoor:
        return can.canUseDoorways;
    case SwingPointJump:
        return can.canUseSwingPoints;
    }
    return false;
}

/// A low wall needs no climbing skill. The stretch of wall that leads up to this one counts toward its height.
bool cSearchParams::CanHopOver(const cNavNodeTransition& wall) const
{
    float climb = wall.length;
    for (const cNavNodeTransition* arrival : wall.from->incoming)
    {
        if (arrival->kind == eTransitionKind::FollowWall && arrival->from != wall.to)
            climb += arrival->length;
    }
    return wall.direction.y > 0.0f && climb <= capabilities.maxHopOverWallHeight;
}

float cSearchParams::GetStepCost(const cNavNodeTransition& transition) const
{
    const float cost = transition.length * tuning.GetWeight(transition.kind);
    return transition.to->IsHeldByOther(selfId) && MindsOccupants(transition.kind) ? cost * kOccupiedPenalty : cost;
}

sPathSearch::sPathSearch(const sPathRequest& request, const sNavGenerationParams& navParams,
                         std::unique_ptr<cNavNode> start, std::unique_ptr<cNavNode> goal)
    : params(request, navParams), startNode(std::move(start)), goalNode(std::move(goal))
{
    params.startNode = startNode.get();
    params.goalNode = goalNode.get();
    search.emplace().Init(params);
}

int sPathSearch::Run(int budget)
{
    if (state != SearchState::Running)
        return 0;

    const int used = search->Step(budget);
    state = search->GetState();
    if (state == SearchState::Running)
        return used;

    if (state == SearchState::Found && BuildPath())
        cost = search->GetCost();
    else
        state = SearchState::Failed;
    search.reset();
    return used;
}

/// Between two nodes the path holds the first enabled transition, even if the search was admitted to another.
bool sPathSearch::BuildPath()
{
    const std::vector<cNavNode*>& nodes = search->GetPath();
    for (std::size_t i = nodes.size() - 1; i > 0; --i)
        path.push_back(nodes[i]->FindTransitionTo(*nodes[i - 1]));
    if (std::ranges::find(path, nullptr) == path.end())
        return true;
    path.clear();
    return false;
}

std::vector<const sPathSearch*> SortBatchResults(const sPathSearchBatch& batch)
{
    std::vector<const sPathSearch*> found;
    for (const auto& search : batch.searches)
    {
        if (search->state == SearchState::Found)
            found.push_back(search.get());
    }
    std::ranges::stable_sort(found, {}, &sPathSearch::cost);
    return found;
}
} // namespace AI
