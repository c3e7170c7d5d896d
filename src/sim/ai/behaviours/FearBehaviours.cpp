#include "sim/ai/behaviours/FearBehaviours.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/ParamTable.h"
#include "sim/core/Simulation.h"
#include "sim/perception/Light.h"
#include "sim/physics/PhysicsComponent.h"

#include <algorithm>

namespace AI
{
namespace
{
constexpr float kLightSearchRange = 2000.0f;
constexpr float kCowerLedgeDistance = 256.0f;
constexpr float kMinFollowRange = 640.0f;

constexpr cHashedString kFleeDistanceParam{0x39F81483};
constexpr cHashedString kAlarmDistanceParam{0x2DCC64E3};

/// Every link is made after this test, so the chains have no cycles.
bool FollowChainLeadsTo(const Sim::cGameItem& from, const Sim::cGameItem& to)
{
    for (const Sim::cGameItem* link = &from; link && link->GetBrain();)
    {
        link = link->GetBrain()->GetFollowTarget();
        if (link == &to)
            return true;
    }
    return false;
}

bool IsFixedLamp(const Sim::cGameItem* item)
{
    return item && item->GetPhysics() && item->GetPhysics()->IsFixed();
}
} // namespace

cPathfinder& TerrorisedBehaviour::Pathfinder() const
{
    return *Simulation().GetPathfinder();
}

void TerrorisedBehaviour::DoUpdate(float, const cParamTable& params, cTagSet& tags)
{
    if (!Simulation().GetPathfinder())
        return;
    switch (phase)
    {
    case Phase::LookingForLights:
        LookForLights(tags);
        SetThoughts("looking for nearby lights");
        break;
    case Phase::RunningToSafePoint:
        RunToSafePoint(params, tags);
        SetThoughts("run to safe point");
        break;
    case Phase::Pacing:
        Pace(params);
        SetThoughts("pacing");
        break;
    }
}

void TerrorisedBehaviour::LookForLights(cTagSet& tags)
{
    if (const sPathSearchBatch* batch = Pathfinder().GetBatch(lightBatchId); !batch)
        FindLightSpots();
    else if (batch->done)
    {
        ChooseSafePoint(*batch);
        Pathfinder().DeleteBatch(lightBatchId);
    }

    if (WalkableRun(Side::Ahead).value_or(kCowerLedgeDistance) < kCowerLedgeDistance)
        tags.Add(Tag::kCower);
    else
        tags.AddAll({Tag::kGoForward, Tag::kRun});
}

void TerrorisedBehaviour::FindLightSpots()
{
    const Sim::cLightManager* lights = Simulation().GetLightManager();
    if (!lights)
        return;

    for (const Sim::cLightManager::Light& light : lights->GetDynamicLights())
    {
        const Sim::cGameItem* lamp = Simulation().FindGameItem(light.definition.ownerId);
        if (light.state == Sim::LightState::Off || lamp == &Item() || !IsFixedLamp(lamp) ||
            light.position.DistanceSq(Position()) > kLightSearchRange * kLightSearchRange)
            continue;
        if (const auto spot = FindObstacle(World(), light.position, light.position + light.direction))
        {
            sPathRequest request = Brain().GetPathFollower().MakeRequest(*spot);
            request.start = Body().GetSurfacePoint();
            request.userValue = static_cast<std::int32_t>(light.id);
            AddToBatch(lightBatchId, request);
        }
    }
}

void TerrorisedBehaviour::AddToBatch(std::int32_t& batchId, const sPathRequest& request) const
{
    if (!Pathfinder().GetBatch(batchId))
        batchId = Pathfinder().CreateBatch(Item().GetId());
    Pathfinder().AddSearchToBatch(batchId, request);
}

void TerrorisedBehaviour::ChooseSafePoint(const sPathSearchBatch& batch)
{
    if (const auto results = SortBatchResults(batch); !results.empty())
    {
        safePoint = results.front()->params.goal;
        phase = Phase::RunningToSafePoint;
    }
}

void TerrorisedBehaviour::RunToSafePoint(const cParamTable& params, cTagSet& tags)
{
    MoveTo(GetApproachDistance(params), tags, params.Find("pathfinder"_hash).AsBool(), safePoint);
    tags.Add(Tag::kRun);
    if (moveStatus == MoveStatus::Arrived)
    {
        phase = Phase::Pacing;
        tags.Add(Tag::kCower);
    }
}

void TerrorisedBehaviour::Pace(const cParamTable& params)
{
    if (const sPathSearchBatch* batch = Pathfinder().GetBatch(guardBatchId); !batch)
        FindGuardsToFollow(std::max(params.Find("followrange"_hash).AsFloat(), kMinFollowRange));
    else if (batch->done)
    {
        ChooseGuardToFollow(*batch);
        Pathfinder().DeleteBatch(guardBatchId);
    }
}

void TerrorisedBehaviour::FindGuardsToFollow(float range)
{
    Simulation().GetRegistry().ForEachItemInRadius(Position(), range, [&](const Sim::cGameItem* other) {
        const bool isAlly = other != &Item() && other->GetBrain() && other->GetPhysics() && !other->IsDead() &&
                            other->State().team == Item().State().team;
        if (isAlly && other->GetBrain()->GetAIAttributes().validForSharingTarget &&
            other->GetPosition().DistanceSq(Position()) <= range * range)
        {
            sPathRequest request = Brain().GetPathFollower().MakeRequest(
                {other->GetPhysics()->GetGroundContactPoint(), GroundEdgeOf(*other)});
            request.userValue = other->GetId();
            AddToBatch(guardBatchId, request);
        }
        return true;
    });
}

void TerrorisedBehaviour::ChooseGuardToFollow(const sPathSearchBatch& batch)
{
    for (const sPathSearch* result : SortBatchResults(batch))
    {
        const Sim::cGameItem* guard = Simulation().FindGameItem(result->params.userValue);
        if (guard && !FollowChainLeadsTo(*guard, Item()))
        {
            Brain().followTargetId = guard->GetId();
            Brain().SendEvent("onfollowtarget"_hash);
            return;
        }
    }
}

void RunAwayBehaviour::DoUpdate(float, const cParamTable& params, cTagSet& tags)
{
    if (Brain().GetTarget() && ShouldFlee(params))
        tags.AddAll({Faces(Brain().GetTargetPosition()) ? Tag::kTurn : Tag::kGoForward, Tag::kRun});
    else
        tags.AddAll({Tag::kHalt, Tag::kCower});
}

bool RunAwayBehaviour::ShouldFlee(const cParamTable& params) const
{
    const float flee = params.Find(kFleeDistanceParam).AsFloat();
    const float alarm = params.Find(kAlarmDistanceParam).AsFloat();
    const float threatSq = Position().DistanceSq(Brain().GetTargetPosition());
    const float room = WalkableRun(Side::Ahead).value_or(0.0f);
    return (threatSq < flee * flee && room > flee) || (threatSq <= alarm * alarm && room >= flee);
}
} // namespace AI
