#include "sim/ai/behaviours/PathfindingBehaviour.h"

#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/navigation/EdgeTags.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/physics/Brush.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <limits>
#include <vector>

namespace AI
{
namespace
{
bool CanBeOn(const Physics::sGeoEdge& edge, const sPathingCapabilities& can)
{
    if (edge.tags.Contains(EdgeTag::kNoPath) || edge.tags.Contains(Physics::kNoClimbTag))
        return false;
    const float slope = Physics::SlopeAngle(edge.normal);
    if (slope > Physics::kWallLimit)
        return can.canClimbCeiling && edge.tags.Contains(Physics::kClimbableTag);
    return slope <= Physics::kGroundLimit || can.canClimbWall;
}

/// The closest point of every edge within the radius, brush by brush.
std::vector<Physics::sSurfacePoint> FindEdgesNear(const Physics::cPhysicsWorld& world, Vect2 point, float radius)
{
    std::vector<Physics::sSurfacePoint> found;
    std::vector<Physics::sNearEdge> nearEdges;
    for (const auto& brush : world.GetBrushes())
    {
        const Physics::cGeo* geo = brush->GetGeo();
        nearEdges.clear();
        if (geo)
            geo->GetTree().QueryCircle(brush->GetInverse().TransformPoint(point), radius, nearEdges);
        for (const Physics::sNearEdge& edge : nearEdges)
            found.push_back(
                {brush->GetTransform().TransformPoint(edge.closestPoint), {brush->GetId(), edge.edgeIndex}});
    }
    return found;
}
} // namespace

cPathfindingBehaviour::~cPathfindingBehaviour()
{
    ClearPath();
}

const sPathSearch* cPathfindingBehaviour::FindSearch() const
{
    const cPathfinder* pathfinder = Simulation().GetPathfinder();
    return pathfinder ? pathfinder->GetSearch(pathId) : nullptr;
}

bool cPathfindingBehaviour::HasUsablePath() const
{
    const sPathSearch* search = FindSearch();
    return search && search->state == SearchState::Found && transitionIndex < search->path.size();
}

void cPathfindingBehaviour::ClearPath()
{
    remainingDistance = 0.0f;
    if (pathId != cPathfinder::kNoId && Simulation().GetPathfinder())
        Simulation().GetPathfinder()->DeleteSearch(pathId);
    pathId = cPathfinder::kNoId;
}

PathStatus cPathfindingBehaviour::FollowPath(Physics::sSurfacePoint goal, cTagSet& tags)
{
    const sPathSearch* search = FindSearch();
    if (search && search->params.goal.edge == goal.edge)
    {
        if (HasUsablePath())
            return ContinueAlong(*search, tags);
        if (search->state == SearchState::Running)
        {
            statusText = "path in progress";
            return PathStatus::Pending;
        }
        if (search->state == SearchState::Failed && goal.edge.IsValid())
        {
            statusText = "no path exists";
            tags.Add(Tag::kNoPath);
            return PathStatus::NoPath;
        }
    }

    statusText = "no current path";
    if (IsInFreeFlight())
        return PathStatus::None;
    if (SubmitPathRequest(goal))
    {
        statusText = "recalc path";
        return PathStatus::Pending;
    }
    statusText = "recalc path failed";
    tags.Add(Tag::kNoPath);
    return PathStatus::NoPath;
}

sPathRequest cPathfindingBehaviour::MakeRequest(Physics::sSurfacePoint goal) const
{
    return {.selfId = Item().GetId(),
            .capabilities = Capabilities(),
            .start = {FootPoint(), Body().GetGroundEdge()},
            .goal = goal,
            .excludedEdges = Brain().avoidEdges};
}

bool cPathfindingBehaviour::SubmitPathRequest(Physics::sSurfacePoint goal)
{
    ClearPath();
    transitionIndex = 0;
    const sPathRequest request = MakeRequest(goal);
    if (cPathfinder* pathfinder = Simulation().GetPathfinder())
        pathId = pathfinder->StartSearch(request);
    if (pathId != cPathfinder::kNoId)
        return true;

    const Physics::sSurfacePoint& start = request.start;
    LogInfo(LogChannel::AI,
            "cPathfindingBehaviour::SubmitPathRequest FAILED for %u from {%u, %u}(%.2f, %.2f) to {%u, %u}(%.2f, %.2f)",
            request.selfId, start.edge.brushId, start.edge.edgeIndex, start.point.x, start.point.y, goal.edge.brushId,
            goal.edge.edgeIndex, goal.point.x, goal.point.y);
    return false;
}

PathStatus cPathfindingBehaviour::ContinueAlong(const sPathSearch& search, cTagSet& tags)
{
    if (!ChooseStartTransition(search))
    {
        ClearPath();
        return PathStatus::None;
    }

    const Sim::cAcrobaticsComponent* acrobatics = Item().GetAcrobatics();
    const Sim::sSwingPoint* aimedAt = acrobatics ? acrobatics->GetTargetSwingPoint() : nullptr;
    if (aimedAt && !aimedAt->IsFreeFor(Item().GetId()))
    {
        ClearPath();
        return PathStatus::Blocked;
    }

    statusText = "following path";
    StepAlongPath(search, tags);
    return PathStatus::Following;
}

/// Resumes at the furthest transition that can be started from here.
bool cPathfindingBehaviour::ChooseStartTransition(const sPathSearch& search)
{
    if (IsInFreeFlight())
        return true;
    goalPoint = search.params.goal.point;

    const Sim::cAcrobaticsManager* swingPoints = Simulation().GetAcrobaticsManager();
    const Sim::cAcrobaticsComponent* acrobatics = Item().GetAcrobatics();
    const Sim::sShimmyNode* ladder = acrobatics ? acrobatics->GetShimmyNode() : nullptr;
    const Sim::sSwingPoint* swing = acrobatics ? acrobatics->GetSwingPoint() : nullptr;

    float lengthAfter = 0.0f;
    for (std::size_t i = search.path.size(); i-- > 0;)
    {
        const cNavNodeTransition& step = *search.path[i];
        if (ladder && step.kind == eTransitionKind::LadderUp && step.ladderObjectId == ladder->id)
            return ResumeAt(i, lengthAfter);
        if (swing && step.from->nodeClass == eNavNodeClass::SwingPoint && step.from->linkKey == swing->id)
            return i > 0 ? ResumeAt(i - 1, lengthAfter + step.length) : ResumeAt(i, lengthAfter);
        if (step.to->linkKey != cNavNode::kNone && !(swingPoints && swingPoints->FindSwingPoint(step.to->linkKey)))
            return false;
        if (CanStartTransition(step))
            return ResumeAt(i, lengthAfter + FootPoint().Distance(step.to->position));
        lengthAfter += step.length;
    }
    return false;
}

bool cPathfindingBehaviour::ResumeAt(std::size_t index, float distance)
{
    transitionIndex = index;
    remainingDistance = distance;
    return true;
}

bool cPathfindingBehaviour::CanStartTransition(const cNavNodeTransition& transition) const
{
    const Sim::cPhysicsComponent& body = Body();
    const auto isInPosition = [&] {
        switch (transition.kind)
        {
        case eTransitionKind::FollowSeg:
            return body.GetContactKind() == Sim::ContactKind::Ground;
        case eTransitionKind::FollowWall:
            return body.GetContactKind() == Sim::ContactKind::Wall;
        case eTransitionKind::FollowCeiling:
            return body.GetContactKind() == Sim::ContactKind::Ceiling;
        case eTransitionKind::FollowStairs:
            return body.Body().def.stairsUp || body.Body().def.stairsDown || body.IsStandingOnStairs();
        case eTransitionKind::FollowVent:
            return body.HasEdgeTag(EdgeTag::kVent) || body.HasEdgeTag(EdgeTag::kCrawlSpace);
        default:
            return false;
        }
    };
    return isInPosition() && body.IsEdgeReachableWithin({transition.from->position, transition.key});
}

Physics::sEdgeRef cPathfindingBehaviour::FindNearestNavigableEdge(Vect2 point, float radius) const
{
    const Physics::cPhysicsWorld& world = World();
    const auto ground = FindObstacle(world, point, point - Vect2{0.0f, radius});
    if (ground && !world.GetEdge(ground->edge)->tags.Contains(EdgeTag::kNoPath))
        return ground->edge;

    Physics::sEdgeRef nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Physics::sSurfacePoint& candidate : FindEdgesNear(world, point, radius))
    {
        const float distance = point.Distance(candidate.point);
        if (distance >= nearestDistance || !CanBeOn(*world.GetEdge(candidate.edge), Capabilities()))
            continue;
        if (FindObstacle(world, point, candidate.point).value_or(candidate).edge == candidate.edge)
        {
            nearest = candidate.edge;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool cPathfindingBehaviour::IsNavNodeAtPoint(Vect2 point) const
{
    const cPathfinder* pathfinder = Simulation().GetPathfinder();
    const std::int32_t asker = Capabilities().waitForSwingPoints ? Sim::kNoItem : Item().GetId();
    return pathfinder && pathfinder->IsLinkNodeFree(asker, point);
}

void cPathfindingBehaviour::Describe(cStringBuilder& text) const
{
    if (pathId == cPathfinder::kNoId)
        text.Append("No path");
    else
    {
        text.Append("PathFinder step").AppendInt(static_cast<int>(transitionIndex));
        text.Append(" (").AppendFloat(remainingDistance).Append(")");
    }
    text.Append(" ").Append(statusText);
}
} // namespace AI
