#include "sim/combat/ActionRegion.h"

#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/ItemAnimation.h"
#include "sim/core/Simulation.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Sim
{
using namespace Combat;

namespace
{

cHashedString StateOf(const cGameItem& item)
{
    return item.GetStateGraph() ? item.GetStateGraph()->GetCurrentState() : cHashedString();
}

std::array<Vect2, 6> Triangulate(const AABB& box)
{
    return {box.min, {box.max.x, box.min.y}, box.max, box.min, box.max, {box.min.x, box.max.y}};
}

/// A held item is a shield: it is hit only while its holder blocks with it, and never by the holder's own attacks.
bool IsSparedByHolder(const cGameItem& victim, const cGameItem* attacker)
{
    const cGameItem* holder = victim.GetHolder();
    if (!holder)
        return false;
    if (attacker && (holder == attacker || holder->GetId() == attacker->State().parentId))
        return true;
    return !holder->HasStateTag("blocking"_hash);
}

bool IsBehindShield(const cGameItem& victim, const cGameItem& attacker)
{
    return victim.HasStateTag("blocking"_hash) && victim.HasStateTag("grapple"_hash) &&
           victim.IsFacing(attacker.GetPosition());
}

} // namespace

cActionRegion::cActionRegion(cSimulation& owningSimulation, cGameItem* owner, sActionRegionDef definition)
    : simulation(&owningSimulation), def(std::move(definition)),
      facingRight((owner && owner->IsFacingRight()) != def.flip), remainingHits(def.fullHits + def.reducedHits),
      remainingLife(def.lifespan)
{
    if (!owner)
        return;
    ownerId = owner->GetId();
    responsibleId = owner->State().parentId != kNoItem ? owner->State().parentId : ownerId;
    ownerState = StateOf(*owner);
    transform = owner->GetTransform();
}

cGameItem* cActionRegion::GetOwner() const
{
    return simulation->FindGameItem(ownerId);
}

float cActionRegion::GetExtent() const
{
    return std::max(bounds.GetSize().x, bounds.GetSize().y);
}

bool cActionRegion::IsInRange(Vect2 position) const
{
    return IsWithinAttackReach(GetCentre().DistanceSq(position), GetExtent());
}

bool cActionRegion::Age(float dt)
{
    const cGameItem* owner = GetOwner();
    // An endless life is too large a float to fall, so such a region stays new and always follows its owner.
    const bool isNew = def.lifespan <= remainingLife;
    if (!owner || !owner->IsFrozen())
        remainingLife -= dt;
    if (!active || remainingHits == 0 || remainingLife < 0.0f || (owner && HasOwnerLeftState(*owner)))
        return false;

    if (isNew || def.follow)
    {
        if (!owner)
            return false;
        transform = owner->GetTransform();
    }
    return UpdateShape(owner);
}

bool cActionRegion::UpdateShape(const cGameItem* owner)
{
    points.clear();
    if (owner)
        Animation::CollectHitRegions(*owner, def.regionTag, &points);
    if (points.empty() && !def.ignoreMeta)
        return false;

    bounds = points.empty() ? AABB::FromPoints(def.offset, def.offset + def.size) : AABB();
    for (const Vect2 point : points)
        bounds.Extend(point);
    if (def.ignoreMeta)
        area.Set(Triangulate(bounds), transform);
    else
        area.Set(points, transform);
    return true;
}

bool cActionRegion::HasOwnerLeftState(const cGameItem& owner) const
{
    return StateOf(owner) != ownerState;
}

bool cActionRegion::CanHit(const cGameItem& victim) const
{
    if (!active || remainingHits == 0 || !SuitsVictim(victim) || !IsDueToHit(victim.GetId()))
        return false;
    const cGameItem* owner = GetOwner();
    return (!owner || OwnerMayHit(*owner, victim)) && !IsSparedByHolder(victim, owner);
}

bool cActionRegion::SuitsVictim(const cGameItem& victim) const
{
    if (!victim.IsActive() || victim.IsDead() != def.onlyHitDeadPeople)
        return false;
    if (def.onlyHitUnconscious && !(victim.GetCombat() && victim.GetCombat()->IsUnconscious()))
        return false;
    if (def.grapple && !victim.GetAttributes().grapple)
        return false;
    if (!def.canHitOwner && (victim.GetId() == ownerId || victim.GetId() == responsibleId))
        return false;
    if (std::ranges::find(nullifiedOwners, victim.GetId()) != nullifiedOwners.end())
        return false;
    return !(def.ignoreInAir && IsInAir(victim));
}

bool cActionRegion::OwnerMayHit(const cGameItem& owner, const cGameItem& victim) const
{
    if (HasOwnerLeftState(owner) || victim.GetId() == owner.State().parentId)
        return false;
    if (IsSameTeam(owner, victim) ? !def.canHitOwnTeam && !victim.IsHeld() : !def.canHitOtherTeam)
        return false;
    if (def.onlyHitPreferredTarget && owner.GetCombat())
    {
        const ItemId preferredId = owner.GetCombat()->GetPreferredTargetId();
        if (preferredId != kNoItem && preferredId != victim.GetId())
            return false;
    }
    if (IsInsideLevel(owner) && !IsInsideLevel(victim))
        return false;
    return !IsBehindShield(victim, owner);
}

bool cActionRegion::IsDueToHit(ItemId victimId) const
{
    const auto found = victims.find(victimId);
    if (found == victims.end())
        return true;
    const sVictim& victim = found->second;
    return victim.hitCount < def.maxHitsPerVictim &&
           sSimTime::DeltaSeconds(simulation->GetTime(), victim.lastHit) >= def.hitPeriod;
}

const sHitParams& cActionRegion::GetHitParams(ItemId victimId) const
{
    if (const auto victim = victims.find(victimId); victim != victims.end())
        if (const auto special = def.nth.find(victim->second.hitCount); special != def.nth.end())
            return special->second;
    return ChooseParams(HasFullHitsLeft());
}

void cActionRegion::RecordHit(ItemId victimId, bool counts)
{
    if (counts && remainingHits > 0)
        --remainingHits;
    sVictim& victim = victims[victimId];
    ++victim.hitCount;
    victim.lastHit = simulation->GetTime();
}

bool cActionRegion::CanNullify() const
{
    const sHitParams& hit = ChooseParams(HasFullHitsLeft());
    return hit.nullAll || !hit.nullifies.empty();
}

void cActionRegion::Nullify(cActionRegion& other) const
{
    const bool full = HasFullHitsLeft();
    const sHitParams& hit = ChooseParams(full);
    if (!hit.nullAll && !hit.nullifies.ContainsAny(other.ChooseParams(full).tags))
        return;
    if (std::ranges::find(other.nullifiedOwners, ownerId) == other.nullifiedOwners.end() && Overlaps(other))
        other.nullifiedOwners.push_back(ownerId);
}

bool cActionRegion::Overlaps(const cActionRegion& other) const
{
    if (!area.GetBounds().Intersects(other.area.GetBounds()))
        return false;
    // Only the animation's triangles count on this side, so a plain box cancels nothing.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        if (other.OverlapsTriangle({transform.TransformPoint(points[i]), transform.TransformPoint(points[i + 1]),
                                    transform.TransformPoint(points[i + 2])}))
            return true;
    return false;
}

} // namespace Sim
