#include "sim/ai/behaviours/InvestigateBehaviours.h"

#include "sim/ai/Brain.h"
#include "sim/ai/PathingCapabilities.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/core/GameItem.h"
#include "sim/core/ParamTable.h"

namespace AI
{
namespace
{
constexpr float kClimberEdgeSearchRadius = 384.0f;
}

void InvestigateBehaviour::Start(const cParamTable&)
{
    ChooseInvestigatePoint();
}

void InvestigateBehaviour::Reset()
{
    done = false;
    extended = false;
}

void InvestigateBehaviour::DoUpdate(float, const cParamTable& params, cTagSet& tags)
{
    if (done)
    {
        tags.Add(Tag::kHalt);
        SetThoughts("waiting for state transition");
        return;
    }

    SetThoughts("approaching");
    if (!extended)
        ChooseInvestigatePoint();
    MoveTo(GetApproachDistance(params), tags, params.Find("pathfinder"_hash).AsBool(), goal);

    if (HasComeAsCloseAsPossible())
    {
        if (TryToExtend(params))
            return;
        ReportArrival(tags);
    }
    GiveWayToOtherGuard(tags);
}

void InvestigateBehaviour::ChooseInvestigatePoint()
{
    const cBrain& brain = Brain();
    goal = {brain.GetFocusPosition(), {}};
    if (brain.GetTarget())
        goal.edge = brain.GetTargetGroundEdge();
    else if (const Interest* interest = brain.GetCurrentInterest())
        goal.edge = interest->groundEdge;

    if (Capabilities().canClimbWall || Capabilities().canClimbCeiling)
        goal.edge = brain.GetPathFollower().FindNearestNavigableEdge(goal.point, kClimberEdgeSearchRadius);
    if (!goal.edge.IsValid())
        goal = ProjectToGround(World(), goal.point).value_or(goal);
}

bool InvestigateBehaviour::HasComeAsCloseAsPossible() const
{
    const bool hasNoWayOn = pathStatus == PathStatus::NoPath || pathStatus == PathStatus::None;
    return moveStatus == MoveStatus::Arrived || (moveStatus == MoveStatus::AtLedge && hasNoWayOn);
}

/// A guard who finds nobody where his target was may go on, once, to a place where it might have gone.
bool InvestigateBehaviour::TryToExtend(const cParamTable& params)
{
    if (extended || !params.Find(kExtendParam).AsBool() || !Brain().GetTarget() || Brain().CanSeeTarget())
        return false;
    const auto further = PickRandomPointNear(params.Find(kExtendRadiusParam).AsFloat());
    goal = further.value_or(goal);
    extended = further.has_value();
    return extended;
}

void InvestigateBehaviour::ReportArrival(cTagSet& tags)
{
    done = true;
    Brain().GetBehaviourGraph().QueueEvent("onreachpoint"_hash);
    Item().SendStateGraphEvent("onreachinterest"_hash);
    if (moveStatus != MoveStatus::AtLedge)
        tags.Add(Tag::kGoForward);
    SetThoughts("reached interest");
}

void AimInvestigateBehaviour::DoUpdate(float dt, const cParamTable& params, cTagSet& tags)
{
    if (!Brain().GetCurrentInterest() && (!Brain().GetTarget() || done))
        return;

    AimAt(dt, params, tags, Brain().GetFocusPosition());
    if (moveStatus == MoveStatus::Arrived)
    {
        done = true;
        Item().SendStateGraphEvent("onreachinterest"_hash);
        Brain().SendEvent("onreachpoint"_hash);
    }
}
} // namespace AI
