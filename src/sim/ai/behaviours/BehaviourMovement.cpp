#include "sim/ai/Brain.h"
#include "sim/ai/PathingCapabilities.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/Behaviour.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/ParamTable.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"

#include <algorithm>
#include <cmath>

namespace AI
{
namespace
{
constexpr float kMinApproachDistance = 64.0f;

/// So far that a guard thinks on every tick of any approach.
constexpr float kApproachWakeDistance = 65536.0f;

constexpr float kGiveWaySearchRange = 128.0f;
constexpr float kPersonalSpace = 64.0f;
constexpr float kSameSpeedTolerance = 0.1f;
} // namespace

float cBehaviour::GetApproachDistance(const cParamTable& params) const
{
    const float distance = std::max(params.Find("approachdistance"_hash).AsFloat(), kMinApproachDistance);
    const bool isWalking = StateHas(Tag::kMoving) && !StateHas(Tag::kRunning);
    return isWalking ? distance : 2.0f * distance;
}

void cBehaviour::MoveTo(float arriveDistance, cTagSet& tags, bool usePathfinder, Physics::sSurfacePoint target)
{
    cPathfindingBehaviour& follower = Brain().GetPathFollower();
    target.edge = FindGoalEdge(target);

    pathStatus = PathStatus::None;
    if (target.edge.IsValid() && Body().GetGroundEdge() == target.edge)
        follower.ClearPath();
    else if (usePathfinder)
        pathStatus = follower.FollowPath(target, tags);

    if (pathStatus != PathStatus::Following)
    {
        moveStatus = Approach(arriveDistance, tags, target);
        return;
    }

    approachTargetChanged = true;
    moveStatus = IsPathEndInReach(arriveDistance, target.point) ? MoveStatus::Arrived : MoveStatus::Moving;
    if (moveStatus == MoveStatus::Arrived)
        follower.ClearPath();
}

/// A goal at a swing point stays without an edge; any other lies on the ground below it.
Physics::sEdgeRef cBehaviour::FindGoalEdge(Physics::sSurfacePoint target) const
{
    if (target.edge.IsValid())
        return target.edge;
    if (Capabilities().canUseSwingPoints && Brain().GetPathFollower().IsNavNodeAtPoint(target.point))
        return {};
    return ProjectToGround(World(), target.point).value_or(target).edge;
}

bool cBehaviour::IsPathEndInReach(float arriveDistance, Vect2 target) const
{
    const cPathfindingBehaviour& follower = Brain().GetPathFollower();
    return arriveDistance >= follower.GetRemainingDistance() &&
           follower.GetGoalPoint().Distance(target) < arriveDistance && !FindObstacle(World(), Position(), target);
}

MoveStatus cBehaviour::Approach(float arriveDistance, cTagSet& tags, Physics::sSurfacePoint target)
{
    if (Body().IsStandingOnStairs())
        RequestStairs(target.point.y >= Position().y, target.point.y <= Position().y);

    if (target.point.DiffersFrom(approachTarget))
    {
        approachTargetChanged = true;
        approachTarget = target.point;
    }

    if (!Faces(target.point) && !StateHas(Tag::kBackwards) && !IsOnWall())
    {
        // A target that stood still and now lies behind has been passed.
        if (!approachTargetChanged)
            return MoveStatus::Arrived;
        tags.Add(Tag::kTurn);
        return MoveStatus::Moving;
    }
    approachTargetChanged = false;

    const float distance = std::abs(Body().GetGroundNormal().Perpendicular().Dot(target.point - FootPoint()));
    if (distance < kApproachWakeDistance)
        Brain().Wake();

    const bool isOnGoalEdge = !target.edge.IsValid() || target.edge == Body().GetSupportEdge();
    const bool isLedgeClose = IsLedgeWithin(arriveDistance);
    if (distance <= arriveDistance && (isOnGoalEdge || pathStatus == PathStatus::NoPath))
        return MoveStatus::Arrived;
    if (isLedgeClose)
        return MoveStatus::AtLedge;

    StepToward(target.point, distance, tags);
    return MoveStatus::Moving;
}

bool cBehaviour::IsLedgeWithin(float distance)
{
    const std::optional<float> run = IsOnWall() ? std::nullopt : WalkableRun(Side::Ahead);
    ledgeDistance = run.value_or(0.0f);
    return run && *run <= distance;
}

void cBehaviour::StepToward(Vect2 target, float distance, cTagSet& tags)
{
    if (distance <= StopDistance() && StateHas(Tag::kMoving) && !StateHas("nostopping"_hash))
    {
        SetThoughts("whoah, Nelly!");
        tags.Add(Tag::kHalt);
    }
    else if (IsOnWall() && target.y < FootPoint().y)
    {
        SetThoughts("go back approach");
        tags.Add(Tag::kGoBack);
    }
    else
    {
        SetThoughts("go forward approach");
        tags.Add(Tag::kGoForward);
    }
}

bool cBehaviour::GiveWayToOtherGuard(cTagSet& tags)
{
    const Sim::cGameItem* other = FindGuardAhead();
    if (!other || other->GetBrain()->GetAIPriority() < Brain().GetAIPriority())
        return false;

    const bool isMoving = StateHas(Tag::kMoving);
    if (isMoving != other->HasStateTag(Tag::kMoving))
        return false;
    if (isMoving)
    {
        SetThoughts("letting other guard move in front");
        tags.Add(Tag::kHalt);
        return true;
    }

    const bool isAboutToMove = tags.Contains(Tag::kGoForward) || tags.Contains(Tag::kTurn);
    if (isAboutToMove || WalkableRun(Side::Behind).value_or(0.0f) <= kPersonalSpace)
        return false;
    tags.Add("shuffleback"_hash);
    return true;
}

const Sim::cGameItem* cBehaviour::FindGuardAhead() const
{
    const Vect2 position = Position();
    const float forward = Item().IsFacingRight() ? 1.0f : -1.0f;
    const Sim::cGameItem* nearest = nullptr;
    float nearestGap = kPersonalSpace;
    Simulation().GetRegistry().ForEachItemInRadius(position, kGiveWaySearchRange, [&](Sim::cGameItem* other) {
        const float gap = (other->GetPosition().x - position.x) * forward;
        if (gap > 0.0f && gap < nearestGap && IsInSingleFileWith(*other))
        {
            nearest = other;
            nearestGap = gap;
        }
        return true;
    });
    return nearest;
}

/// Whether the other is a fellow guard on the same floor, facing the same way at the same speed.
bool cBehaviour::IsInSingleFileWith(const Sim::cGameItem& other) const
{
    const Sim::cPhysicsComponent* otherBody = other.GetPhysics();
    if (!other.GetBrain() || !otherBody || other.State().team != Item().State().team || other.IsDead())
        return false;
    if (other.IsHeld())
        return false;
    return Faces(other.GetPosition()) && other.IsFacingRight() == Item().IsFacingRight() && Body().IsSupported() &&
           otherBody->IsSupported() &&
           std::abs(otherBody->Body().groundSpeed - Body().Body().groundSpeed) < kSameSpeedTolerance &&
           Body().IsEdgeReachable(otherBody->GetSurfacePoint());
}
} // namespace AI
