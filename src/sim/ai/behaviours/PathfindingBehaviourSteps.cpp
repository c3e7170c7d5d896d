#include "sim/ai/Brain.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/behaviours/PathfindingBehaviour.h"
#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/MovementNames.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/Trajectory.h"

namespace AI
{
namespace
{
/// This near to a move or to the path's end, the brain thinks on every tick.
constexpr float kWakeDistanceSq = 256.0f * 256.0f;
constexpr float kVentReachSq = 128.0f * 128.0f;

bool PassesVentMouth(const cNavNodeTransition& current, const cNavNodeTransition& next)
{
    const bool leavesVent = current.kind == eTransitionKind::FollowVent && next.kind == eTransitionKind::FollowWall;
    return IsSurfaceKind(next.kind) && (next.intoVent || leavesVent);
}
} // namespace

void cPathfindingBehaviour::StepAlongPath(const sPathSearch& search, cTagSet& tags)
{
    const cNavNodeTransition& current = *search.path[transitionIndex];
    const bool isLast = transitionIndex + 1 == search.path.size();
    if (isLast || PrepareForNext(current, *search.path[transitionIndex + 1], search.path.back()->to->position, tags))
        MoveAlongTransition(current, tags);
}

/// Stops for, turns to or sets off the next transition. True when the character should also keep going.
bool cPathfindingBehaviour::PrepareForNext(const cNavNodeTransition& current, const cNavNodeTransition& next,
                                           Vect2 pathEnd, cTagSet& tags)
{
    const sTransitionSettings* listed = Simulation().GetPathfinder()->GetParams().FindSettings(next.kind);
    const sTransitionSettings settings = listed ? *listed : sTransitionSettings{.actionDistance = 0.0f};
    const float toNodeSq = FootPoint().DistanceSq(current.to->position);
    const auto isWithin = [=](float distance) { return toNodeSq <= distance * distance; };

    const bool isMoveNear = settings.actionDistance > 0.0f && toNodeSq < kWakeDistanceSq;
    if (isMoveNear || FootPoint().DistanceSq(pathEnd) < kWakeDistanceSq)
        Brain().Wake();

    if (settings.shouldStop && isWithin(StopDistance()) && StateHas(Tag::kMoving))
    {
        tags.Add(Tag::kHalt);
        return false;
    }
    if (settings.actionDistance < 0.0f || !isWithin(settings.actionDistance))
        return true;
    if (settings.mustBeFacing && !Faces(next.to->position) && !IsOnWall() && !Body().IsStandingOnStairs())
    {
        RequestTurn(tags);
        return false;
    }

    BeginTransitionAction(next, tags);
    if (toNodeSq <= kVentReachSq && PassesVentMouth(current, next))
        tags.Add("usevent"_hash);
    return settings.followAfterAction;
}

void cPathfindingBehaviour::MoveAlongTransition(const cNavNodeTransition& current, cTagSet& tags)
{
    if (Body().IsStandingOnStairs())
        RequestStairs(current.IsStairsUp(), current.IsStairsDown());

    const Vect2 node = current.to->position;
    if (IsOnWall())
    {
        const bool isBelow = Position().y < node.y;
        tags.Add(isBelow ? Tag::kGoForward : Tag::kGoBack);
        statusText = isBelow ? "climb up" : "climb down";
        return;
    }

    const bool mustTurn = !Faces(node) && FootPoint().Distance(node) >= Body().GetRadius();
    tags.Add(mustTurn ? Tag::kTurn : Tag::kGoForward);
    statusText = mustTurn ? "turn" : "go forward";
}

void cPathfindingBehaviour::BeginTransitionAction(const cNavNodeTransition& next, cTagSet& tags)
{
    using enum eTransitionKind;
    switch (next.kind)
    {
    case FollowSeg:
        if (IsOnWall())
            tags.Add(Faces(next.to->position) ? Tag::kWallMount : "jumpup"_hash);
        break;
    case FollowWall:
        BeginWall(next, tags);
        break;
    case FollowCeiling:
        tags.Add("attachceiling"_hash);
        break;
    case FollowStairs:
        RequestStairs(next.IsStairsUp(), next.IsStairsDown());
        break;
    case Fall:
        BeginFall(tags);
        break;
    case Jump:
        BeginJump(next, tags);
        break;
    case OneWayJumpUp:
        Brain().SetJumpRequest(next.from->position, {0.0f, next.requiredSpeed});
        tags.Add(Tag::kJump);
        break;
    case OneWayJumpDown:
        Brain().SetJumpRequest(next.from->position, {});
        tags.Add(Tag::kJumpDown);
        break;
    case SwingPointJump:
        BeginSwing(next.to->linkKey, tags);
        break;
    case Overhang:
        tags.Add("overhang"_hash);
        statusText = "climbing overhang";
        break;
    case SwitchBridgeSide:
        tags.Add("switchbridgeside"_hash);
        statusText = "switching bridge side";
        break;
    default:
        break;
    }
}

void cPathfindingBehaviour::BeginWall(const cNavNodeTransition& wall, cTagSet& tags)
{
    if (IsOnWall())
        return;
    if (wall.direction.y > 0.0f)
        tags.Add("attachwallup"_hash);
    else if (wall.direction.y < 0.0f)
        tags.Add(Body().IsOnOneWayPlatform() ? Tag::kJumpDown : "attachwalldown"_hash);
}

void cPathfindingBehaviour::BeginFall(cTagSet& tags)
{
    if (IsOnWall())
        RequestTurn(tags);
    else
        tags.Add(Body().GetContactKind() == Sim::ContactKind::Ground ? Tag::kJump : Tag::kJumpDown);
}

void cPathfindingBehaviour::BeginJump(const cNavNodeTransition& jump, cTagSet& tags)
{
    if (!jump.trajectory)
        return;
    if (IsOnWall())
    {
        tags.Add(Tag::kGoForward);
        tags.Add(Tag::kWallMount);
        return;
    }

    const Vect2 takeOff = jump.from->position;
    const Vect2 landing = jump.to->position;
    const bool isPastTakeOff = (takeOff.x <= landing.x) != (Position().x <= takeOff.x);
    if (isPastTakeOff && !StateHas("jumping"_hash) && !StateHas(Sim::Movement::kOnSwingPointTag))
        return;

    if ((Position().x < landing.x) != Item().IsFacingRight())
    {
        RequestTurn(tags);
        return;
    }
    Brain().SetJumpRequest(takeOff, jump.trajectory->startVelocity);
    tags.Add(Tag::kJump);
}

void cPathfindingBehaviour::BeginSwing(std::int32_t swingPointId, cTagSet& tags)
{
    const Sim::cAcrobaticsManager* swingPoints = Simulation().GetAcrobaticsManager();
    const Sim::sSwingPoint* point = swingPoints ? swingPoints->FindSwingPoint(swingPointId) : nullptr;
    if (!point || !point->IsFreeFor(Item().GetId()))
    {
        tags.Add(Tag::kHalt);
        statusText = "waiting for swingpoint to be free";
        return;
    }

    if (Sim::cAcrobaticsComponent* acrobatics = Item().GetAcrobatics())
        acrobatics->SetTargetSwingPoint(point->id);
    tags.Add("grapple_hook"_hash);
    statusText = "throwing grapple";
}

void cPathfindingBehaviour::RequestTurn(cTagSet& tags)
{
    tags.Add(Tag::kTurn);
}
} // namespace AI
