#include "sim/ai/behaviours/PursuitBehaviours.h"

#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/core/GameItem.h"
#include "sim/core/ParamTable.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"

#include <algorithm>
#include <utility>

namespace AI
{
namespace
{
constexpr cHashedString kNobodyToFollowEvent{0x20288D81};
constexpr float kMinRunDistance = 64.0f;
} // namespace

void ChaseTargetBehaviour::DoUpdate(float, const cParamTable& params, cTagSet& tags)
{
    cBrain& brain = Brain();
    if (!brain.GetTarget())
        return;

    const Physics::sSurfacePoint quarry{brain.GetTargetPosition(), GroundEdgeOf(*brain.GetTarget())};
    if (!IsOnWall() && !Faces(quarry.point) && Body().GetSupportEdge() == quarry.edge)
        tags.Add(Tag::kTurn);

    const bool yields = GiveWayToOtherGuard(tags);
    if (yields)
        tags.Add("noshoot"_hash);
    if (stopped && brain.GetTargetRecord().loseTime >= 0.0f && (yields || !brain.CanSeeTarget()))
    {
        tags.Add(Tag::kHalt);
        return;
    }

    MoveTo(GetApproachDistance(params), tags, true, quarry);
    const bool wasStopped = std::exchange(stopped, moveStatus != MoveStatus::Moving);
    if (stopped)
        tags.Add(Tag::kHalt);
    if (stopped && !wasStopped)
        brain.GetBehaviourGraph().QueueEvent("onreachpoint"_hash);
}

void FollowBehaviour::Start(const cParamTable& params)
{
    const Sim::cGameItem* player = Simulation().GetPlayerItem();
    if (player && params.Find("followplayer"_hash).AsBool())
        Brain().followTargetId = player->GetId();
}

void FollowBehaviour::DoUpdate(float, const cParamTable& params, cTagSet& tags)
{
    const Sim::cGameItem* leader = Brain().GetFollowTarget();
    if (!leader)
    {
        Brain().GetBehaviourGraph().QueueEvent(kNobodyToFollowEvent);
        return;
    }

    const float closeDistance = GetApproachDistance(params);
    const Vect2 goal = leader->GetPosition();
    if (!close)
    {
        MoveTo(closeDistance, tags, true, {goal, GroundEdgeOf(*leader)});
        if (moveStatus == MoveStatus::Moving && HasFallenBehind(params, goal))
            tags.Add(Tag::kRun);
        close = moveStatus == MoveStatus::Arrived;
    }
    close = close && Position().DistanceSq(goal) <= closeDistance * closeDistance;
    GiveWayToOtherGuard(tags);
}

bool FollowBehaviour::HasFallenBehind(const cParamTable& params, Vect2 leader) const
{
    const cPathfindingBehaviour& follower = Brain().GetPathFollower();
    const float distance = follower.HasUsablePath() ? follower.GetRemainingDistance() : Position().Distance(leader);
    return distance > std::max(params.Find("rundistance"_hash).AsFloat(), kMinRunDistance);
}
} // namespace AI
