#include "sim/ai/Brain.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/Behaviour.h"
#include "sim/ai/graph/BehaviourGraph.h"
#include "sim/ai/graph/BehaviourGraphInstanceState.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/perception/LightVolume.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <algorithm>

namespace AI
{
namespace
{
/// Brains think on every eighth tick, spread over the ticks by their ids.
constexpr std::uint32_t kThinkPhaseMask = 7;

constexpr float kLedgeWakeDistance = 160.0f;
constexpr float kTargetWakeDistance = 256.0f;
constexpr float kWaypointDropDistance = 1024.0f;
} // namespace

cBrain::cBrain(Sim::cGameItem& item)
    : cGameItemComponent(item), pathFollower(std::make_unique<cPathfindingBehaviour>(item)),
      graph(std::make_unique<cBehaviourGraphInstanceState>(item, GetAIAttributes().behaviourGraph)),
      coneVolume(std::make_unique<Sim::cLightVolume>())
{
    senses.owner = &item;
    ApplySenseRanges();
}

cBrain::~cBrain() = default;

const Sim::sAIAttributes& cBrain::GetAIAttributes() const
{
    return *GetItem().GetAttributes().ai;
}

void cBrain::Update(float dt)
{
    activity = {};
    if (GetSimulation().GetPhysicsWorld()->WereIntersectionsRecomputed())
        reachability.targetEdge = {};
    if (GetItem().IsDead())
    {
        Reset();
        return;
    }
    if (!GetItem().GetPhysics())
        return;

    woken = woken || HasReasonToWake();
    if (const cBehaviour* behaviour = graph->GetCurrentBehaviour(); behaviour && behaviour->UpdatesEveryTick())
        graph->Update(dt);

    thinkTime += dt;
    if (IsAsleep())
    {
        graph->GetBehaviourTags().Clear();
        return;
    }

    UpdateSenseTimers(dt);
    if (woken || IsOwnThinkTick())
        Think();
}

bool cBrain::HasReasonToWake() const
{
    const Sim::cPhysicsComponent& body = *GetItem().GetPhysics();
    if (body.HasContactChanged())
        return true;

    const Sim::cGameItem* targetItem = GetTarget();
    if (targetItem &&
        targetItem->GetPosition().DistanceSq(body.GetPosition()) < kTargetWakeDistance * kTargetWakeDistance)
        return true;

    return body.Body().groundSpeed != 0.0f &&
           body.GetDistanceToEdge(false).value_or(kLedgeWakeDistance) < kLedgeWakeDistance;
}

/// A guard who is reeling from a hit, or falling with nobody in mind, neither senses nor thinks.
bool cBrain::IsAsleep() const
{
    const Sim::cGameItem& item = GetItem();
    if (item.HasStateTag("hit"_hash))
        return true;
    return cCharacterView(GetItem()).IsInFreeFlight() && !item.GetPhysics()->GetDef().fixed &&
           target.targetId == kNone && !item.GetPhysics()->GetMotionController();
}

bool cBrain::IsOwnThinkTick() const
{
    return ((GetSimulation().GetTickCount() ^ static_cast<std::uint32_t>(GetItem().GetId())) & kThinkPhaseMask) == 0;
}

void cBrain::Think()
{
    if (StateGraph::cStateGraphInstanceState* stateGraph = GetItem().GetStateGraph())
        stateGraph->Wake();
    woken = false;
    cCharacterView(GetItem()).RequestStairs(false, false);
    jumpRequest.reset();

    if (graph->GetCurrentState())
    {
        graph->Update(thinkTime);
        aiPriority = graph->GetCurrentState()->priority;
    }
    activity.graph = true;
    thinkTime = 0.0f;
}

void cBrain::UpdateSenseTimers(float dt)
{
    if (!GetTarget())
        LoseTarget();

    const Sim::sAIAttributes& attributes = GetAIAttributes();
    visionTimer -= dt;
    if (visionTimer < 0.0f || (!CanSeeTarget() && IsPlayerWithin(attributes.visionFastUpdateRange)))
    {
        senses.UpdateCones();
        UpdateVision(attributes.visionUpdate - visionTimer);
        activity.vision = true;
        visionTimer = attributes.visionUpdate;
    }

    sensorsTimer -= dt;
    if (sensorsTimer < 0.0f)
    {
        UpdateInterests(attributes.sensorsUpdate - sensorsTimer);
        activity.sensors = true;
        sensorsTimer = attributes.sensorsUpdate;
    }
}

bool cBrain::IsPlayerWithin(float range) const
{
    return std::ranges::any_of(GetSimulation().GetRegistry().GetPlayerItems(), [&](const Sim::cGameItem* player) {
        return player->GetPosition().DistanceSq(GetItem().GetPosition()) < range * range;
    });
}

void cBrain::Reset()
{
    ForgetTarget();
    ClearInterests();
    graph->ResetBehaviours();
    senses.RemoveAllCones();
    senses.motionList.clear();
    reachability = {};
    visionTimer = 0.0f;
    sensorsTimer = 0.0f;
    thinkTime = 0.0f;
    woken = false;
    activity = {};
    followTargetId = kNone;
    waypointIndex = kNone;
}

void cBrain::OnAttributesReloaded()
{
    target = {};
    ClearInterests();
    graph->SetGraph(graph->GetGraphName());
}

void cBrain::SendEvent(cHashedString event)
{
    graph->QueueEvent(event);
    GetItem().SendStateGraphEvent(event);
}

void cBrain::AlertGroup()
{
    const std::optional<std::uint32_t> group = GetItem().FindLinkedGroup(GetAIAttributes().alertGroupLink);
    if (!group)
        return;
    std::vector<Sim::cGameItem*> members;
    Sim::CollectLinkedGroupItems(GetSimulation(), *group, GetItem().GetId(), members);
    for (Sim::cGameItem* member : members)
        member->SendStateGraphEvent("onalarm"_hash);
}

std::optional<std::uint32_t> cBrain::GetTerrorGroup() const
{
    const cHashedString link = GetAIAttributes().terrorGroupLink;
    return link && GetSimulation().GetSensoryManager() ? GetItem().FindLinkedGroup(link) : std::nullopt;
}

void cBrain::SetAlertLevel(AlertLevel level, bool force)
{
    const bool calmsDown = level == AlertLevel::Normal && alertLevel == AlertLevel::Suspicious;
    if (force || calmsDown || level > alertLevel)
        alertLevel = level;
}

void cBrain::ApplySenseRanges()
{
    senses.hearingRadius = GetAIAttributes().hearingRange;
    senses.proximityRadius = GetAIAttributes().proximityRange;
    ApplyVisionCones();
}

void cBrain::ApplyVisionCones()
{
    senses.RemoveAllCones();
    for (sSenseCone cone : GetAIAttributes().visionCones)
    {
        cone.Scale(senses.coneScale);
        senses.AddCone(cone);
    }
}

void cBrain::AddPatrolWaypoint(sWaypoint waypoint)
{
    if (waypoint.placeOnGround && !waypoint.edge.IsValid())
    {
        const Vect2 below = waypoint.position - Vect2{0.0f, kWaypointDropDistance};
        if (const auto ground = FindObstacle(*GetSimulation().GetPhysicsWorld(), waypoint.position, below))
        {
            waypoint.position = ground->point;
            waypoint.edge = ground->edge;
        }
    }
    patrolWaypoints.push_back(waypoint);
}

Vect2 cBrain::GetJumpTakeOff() const
{
    return jumpRequest ? jumpRequest->takeOff : GetItem().GetPosition();
}

Vect2 cBrain::GetJumpVelocity() const
{
    return jumpRequest ? jumpRequest->velocity : Vect2{0.0f, 0.5f * GetAIAttributes().pathCaps.maxJumpSpeed};
}

Sim::cGameItem* cBrain::GetFollowTarget() const
{
    return GetSimulation().FindGameItem(followTargetId);
}

float cBrain::GetAngleTo(Vect2 point) const
{
    return GetItem().GetCombat() ? GetItem().GetCombat()->GetAngleToPoint(point) : 0.0f;
}
} // namespace AI
