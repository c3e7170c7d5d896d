#include "sim/ai/behaviours/PatrolBehaviours.h"

#include "sim/ai/Brain.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PathFollowingController.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Log.h"
#include "util/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace AI
{
namespace
{
constexpr cHashedString kReturnedEvent = "onreturntopatrol"_hash;
constexpr float kMaxStrayDistance = 128.0f;
} // namespace

void PatrolBehaviour::Reset()
{
    waypointIndex = cBrain::kNone;
    waitTime = 0.0f;
    arrived = false;
    returnAnnounced = false;
}

void PatrolBehaviour::DoUpdate(float dt, const cParamTable& params, cTagSet& tags)
{
    if (Brain().GetPatrolWaypoints().empty())
        return;
    if (waypointIndex == cBrain::kNone)
        waypointIndex = Brain().waypointIndex != cBrain::kNone ? Brain().waypointIndex : FindNearestWaypoint();

    if (!arrived)
        Travel(params, tags);
    if (arrived)
        Wait(dt, params, tags);
}

std::int32_t PatrolBehaviour::FindNearestWaypoint() const
{
    const std::vector<sWaypoint>& route = Brain().GetPatrolWaypoints();
    const auto distanceSq = [this](const sWaypoint& waypoint) { return waypoint.position.DistanceSq(Position()); };
    return static_cast<std::int32_t>(std::ranges::min_element(route, {}, distanceSq) - route.begin());
}

const sWaypoint& PatrolBehaviour::CurrentWaypoint() const
{
    return Brain().GetPatrolWaypoints()[static_cast<std::size_t>(waypointIndex)];
}

void PatrolBehaviour::AdvanceIndex()
{
    waypointIndex = (waypointIndex + 1) % static_cast<std::int32_t>(Brain().GetPatrolWaypoints().size());
}

void PatrolBehaviour::MoveToWaypoint(const cParamTable& params, cTagSet& tags)
{
    MoveTo(GetApproachDistance(params), tags, true, {CurrentWaypoint().position, CurrentWaypoint().edge});
    arrived = moveStatus == MoveStatus::Arrived;
    if (arrived)
        waitTime = 0.0f;
}

void PatrolBehaviour::Travel(const cParamTable& params, cTagSet& tags)
{
    MoveToWaypoint(params, tags);
    if (arrived && CurrentWaypoint().sendEvent)
        Brain().SendEvent(CurrentWaypoint().sendEvent);
    GiveWayToOtherGuard(tags);
    if (!arrived && pathStatus == PathStatus::NoPath && Brain().GetPatrolWaypoints().size() > 1)
        SkipUnreachableWaypoint();
}

void PatrolBehaviour::SkipUnreachableWaypoint()
{
    const cPathfinder* pathfinder = Simulation().GetPathfinder();
    if (!pathfinder || pathfinder->IsGenerating())
    {
        LogInfo(
            LogChannel::AI,
            "PatrolBehaviour::DoUpdate - [%d] No path to patrol waypoint %d because navgraph not calculated, deferring",
            Item().GetId(), waypointIndex);
        return;
    }
    LogInfo(LogChannel::AI, "PatrolBehaviour::DoUpdate - [%d] No path to patrol waypoint %d, skipping to next waypoint",
            Item().GetId(), waypointIndex);
    AdvanceIndex();
}

void PatrolBehaviour::Wait(float dt, const cParamTable& params, cTagSet& tags)
{
    if (!std::exchange(returnAnnounced, true))
        Brain().SendEvent(kReturnedEvent);

    waitTime += dt;
    if (waitTime <= CurrentWaypoint().pauseTime)
        return;
    waitTime = 0.0f;

    // A single waypoint is a post: the guard stays, facing as he was placed.
    if (Brain().GetPatrolWaypoints().size() == 1)
    {
        if (Math::IsNearZero(CurrentWaypoint().pauseTime) && Body().IsFacingRight() != Item().State().spawnFacingRight)
            tags.Add(Tag::kTurn);
        return;
    }

    AdvanceIndex();
    arrived = false;
    if (waypointIndex != Brain().waypointIndex)
        MoveToWaypoint(params, tags);
    Brain().waypointIndex = waypointIndex;
}

void AimPatrolBehaviour::Start(const cParamTable&)
{
    PlayPath(true);
}

void AimPatrolBehaviour::Reset()
{
    PlayPath(false);
    aimed = false;
}

void AimPatrolBehaviour::PlayPath(bool playing) const
{
    if (Sim::cPathFollowingController* path = Item().GetPhysics() ? Body().GetPathFollower() : nullptr)
        path->SetLoopType(playing ? Sim::LoopType::BackAndForth : Sim::LoopType::Hold);
}

void AimPatrolBehaviour::DoUpdate(float, const cParamTable&, cTagSet& tags)
{
    if (Position().DistanceSq(Item().State().spawnPosition) > kMaxStrayDistance * kMaxStrayDistance)
    {
        tags.Add("returntopatrol"_hash);
        return;
    }
    const Sim::cPathFollowingController* path = Body().GetPathFollower();
    if (!path)
        return;

    PlayPath(true);
    const float pathAim = path->GetPathAimAngle();
    if (Body().IsFacingRight() != (std::abs(pathAim) < 0.5f * Math::kPi))
        tags.Add(Tag::kTurn);

    if (!aimed && Item().GetCombat() && Math::IsNearZero(pathAim - Item().GetCombat()->GetAimAngle()))
    {
        aimed = true;
        Brain().SendEvent(kReturnedEvent);
    }
}
} // namespace AI
