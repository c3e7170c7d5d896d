#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/perception/LightingComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Units.h"

namespace AI
{
namespace
{
bool IsLit(const Sim::cGameItem& item)
{
    return item.GetLighting() && item.GetLighting()->IsLit();
}

/// Some kinds of guard see through some kinds of hiding.
bool IsHiddenFrom(const Sim::cGameItem& item, const cTagSet& watcherTags)
{
    if (!item.GetStealth() || !item.GetStealth()->IsHidden())
        return false;
    const bool seesIntoBox = watcherTags.Contains("targethiddenbox"_hash) && item.HasStateTag("hidebox"_hash);
    const bool seesMovement = watcherTags.Contains("targethiddenmoving"_hash) && item.HasStateTag("moving"_hash);
    return !seesIntoBox && !seesMovement;
}

Physics::sGeoQuery CollectSightBlockers(const Sim::cSimulation& simulation)
{
    Physics::sGeoQuery query;
    query.CollectAll(simulation, false, false);
    return query;
}
} // namespace

Sim::cGameItem* cBrain::GetTarget() const
{
    return target.targetId != kNone ? GetSimulation().FindGameItem(target.targetId) : nullptr;
}

void cBrain::AcquireTarget(std::int32_t itemId)
{
    Sim::cGameItem* item = GetSimulation().FindGameItem(itemId);
    if (!item)
        return;
    if (itemId != target.targetId)
        SetNewTarget(*item);
    else if (target.lost)
        ReacquireTarget();
}

void cBrain::SetNewTarget(Sim::cGameItem& item)
{
    ForgetTarget();
    SendEvent("onnewtarget"_hash);
    waypointIndex = kNone;

    const Sim::sAIAttributes& attributes = GetAIAttributes();
    cRandom& random = GetSimulation().GetRandom();
    target.targetId = item.GetId();
    target.loseTime = attributes.loseEnemy.Draw(random);
    target.forgetTime = attributes.forgetEnemy.Draw(random);
    target.trackTime = attributes.trackEnemy.Draw(random);
    StartWatching(item);

    if (attributes.notifyTarget && item.GetStealth())
        item.GetStealth()->AddObserver(GetItem());
}

void cBrain::ReacquireTarget()
{
    SendEvent("onfoundtarget"_hash);
    Sim::cGameItem& item = *GetTarget();
    StartWatching(item);
    target.loseTime = GetAIAttributes().loseEnemy.Draw(GetSimulation().GetRandom());
    target.trackTime = GetAIAttributes().trackEnemy.Draw(GetSimulation().GetRandom());
    TellTargetItIsSeen(item);
}

/// A target known only from a hit, a shout or a script starts out as just out of view.
void cBrain::StartWatching(Sim::cGameItem& item)
{
    const bool isInView = HasLineOfSight(item) || CanSee(senses, item, false, true);
    target.unseenTime = isInView ? 0.0f : 0.5f * kTickSeconds;
    target.trackedTime = 0.0f;
    target.lost = false;
    NoteWhereabouts(item);
    Wake();
}

void cBrain::NoteWhereabouts(const Sim::cGameItem& item)
{
    target.lastKnownPosition = Sim::Combat::GetTargetPoint(item);
    target.lastGroundEdge = GroundEdgeOf(item);
}

void cBrain::TellTargetItIsSeen(Sim::cGameItem& item)
{
    if (item.GetStealth())
        item.GetStealth()->NotifySeenBy(GetItem());
}

void cBrain::MarkTargetLost()
{
    target.lost = true;
    SendEvent("onlosttarget"_hash);
}

void cBrain::LoseTarget()
{
    if (target.targetId == kNone)
        return;
    SendEvent("onforgottarget"_hash);
    ForgetTarget();
}

void cBrain::ForgetTarget()
{
    const Sim::cGameItem* item = GetTarget();
    if (item && item->GetStealth() && GetAIAttributes().notifyTarget)
        item->GetStealth()->RemoveObserver(GetItem());
    target = {};
}

void cBrain::CollectVisionCandidates()
{
    const Sim::cGameItemRegistry& registry = GetSimulation().GetRegistry();
    visionCandidates = registry.GetPlayerItems();
    if (!GetItem().GetAttributes().tags.Contains("targetai"_hash))
        return;

    const float range = GetAIAttributes().visionFastUpdateRange;
    registry.ForEachItemInRadius(GetItem().GetPosition(), range, [this](Sim::cGameItem* other) {
        if (other != &GetItem() && !other->IsDead() && !other->IsPlayerControlled() &&
            other->GetAttributes().tags.Contains("aitargetable"_hash))
            visionCandidates.push_back(other);
        return true;
    });
}

void cBrain::UpdateVision(float elapsed)
{
    if (GetTarget() && GetTarget()->IsDead())
        LoseTarget();

    CollectVisionCandidates();
    for (Sim::cGameItem* candidate : visionCandidates)
    {
        if (candidate->GetId() == target.targetId)
        {
            if (target.lost ? WatchLostTarget(*candidate, elapsed) : WatchTarget(*candidate, elapsed))
                return;
        }
        else if (!GetTarget() && !candidate->IsDead() && CanSpot(*candidate))
        {
            SetNewTarget(*candidate);
            return;
        }
    }
}

bool cBrain::CanSpot(Sim::cGameItem& candidate) const
{
    return CanSee(senses, candidate, false, false) && !IsHiddenFrom(candidate, GetItem().GetAttributes().tags);
}

/// True when the target is in view. Hiding does not shake off a guard who is already watching.
bool cBrain::WatchTarget(Sim::cGameItem& item, float elapsed)
{
    if (CanSee(senses, item, false, false) || (HasLineOfSight(item) && (IsLit(item) || !GetTerrorGroup())))
    {
        target.unseenTime = 0.0f;
        target.trackedTime = 0.0f;
        NoteWhereabouts(item);
        TellTargetItIsSeen(item);
        return true;
    }

    if (target.trackTime > 0.0f && target.trackTime > target.trackedTime)
    {
        NoteWhereabouts(item);
        TellTargetItIsSeen(item);
        target.trackedTime += elapsed;
        return false;
    }

    if (item.GetStealth() && target.unseenTime == 0.0f && GetItem().GetAttributes().tags.Contains("character"_hash))
        item.GetStealth()->LostSightOf(GetItem().GetId());
    target.unseenTime += elapsed;
    if (target.loseTime >= 0.0f && target.loseTime < target.unseenTime)
        MarkTargetLost();
    return false;
}

/// True when the target is found again.
bool cBrain::WatchLostTarget(Sim::cGameItem& item, float elapsed)
{
    if (CanSpot(item))
    {
        ReacquireTarget();
        return true;
    }
    target.unseenTime += elapsed;
    if (target.unseenTime > target.forgetTime)
        LoseTarget();
    return false;
}

bool cBrain::IsTargetLost() const
{
    return target.lost || !GetTarget();
}

bool cBrain::CanSeeTarget() const
{
    return !IsTargetLost() && target.unseenTime == 0.0f;
}

Vect2 cBrain::GetTargetPosition() const
{
    const Sim::cGameItem* item = GetTarget();
    if (!item)
        return GetItem().GetPosition();
    return target.lost ? target.lastKnownPosition : Sim::Combat::GetTargetPoint(*item);
}

Physics::sEdgeRef cBrain::GetTargetGroundEdge() const
{
    const Sim::cGameItem* item = GetTarget();
    if (!item)
        return GroundEdgeOf(GetItem());
    return target.lost ? target.lastGroundEdge : GroundEdgeOf(*item);
}

float cBrain::GetDistanceToTarget() const
{
    return GetTarget() ? GetItem().GetPosition().Distance(GetTarget()->GetPosition()) : 0.0f;
}

float cBrain::GetAngleToTarget() const
{
    return GetTarget() ? GetAngleTo(GetTargetPosition()) : 0.0f;
}

bool cBrain::IsLastKnownPositionReachable() const
{
    const Sim::cPhysicsComponent* body = GetItem().GetPhysics();
    if (!body)
        return false;
    if (reachability.targetEdge != target.lastGroundEdge || reachability.ownEdge != body->GetSupportEdge())
    {
        reachability = {target.lastGroundEdge, body->GetSupportEdge(),
                        body->IsEdgeReachable({target.lastKnownPosition, target.lastGroundEdge})};
    }
    return reachability.reachable && target.lastGroundEdge.IsValid();
}

bool cBrain::HasLineOfSight(const Sim::cGameItem& other) const
{
    if (other.IsProp() || !other.GetCombat() || !other.GetPhysics() || !other.GetLighting() || !GetItem().GetPhysics())
        return false;

    const float range = IsLit(other) ? GetAIAttributes().lineOfSightRange : GetAIAttributes().lineOfSightRangeUnlit;
    const Vect2 eye = GetItem().GetPhysics()->GetSensePoint();
    const Vect2 targetPoint = Sim::Combat::GetTargetPoint(other);
    if (eye.DistanceSq(targetPoint) > range * range)
        return false;

    const Physics::sGeoQuery blockers = CollectSightBlockers(GetSimulation());
    return IsSegmentClear(blockers, eye, targetPoint) || IsSegmentClear(blockers, eye, other.GetPosition()) ||
           IsSegmentClear(blockers, eye, other.GetPhysics()->GetSensePoint());
}

bool cBrain::IsPointVisible(Vect2 point) const
{
    const Sim::cPhysicsComponent* body = GetItem().GetPhysics();
    return body && IsSegmentClear(CollectSightBlockers(GetSimulation()), body->GetSensePoint(), point);
}

bool cBrain::IsPointInAttackRange(Vect2 point) const
{
    const float range = GetAIAttributes().attackRange;
    return GetItem().GetPosition().DistanceSq(point) < range * range;
}
} // namespace AI
