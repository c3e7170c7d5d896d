#include "sim/ai/Brain.h"
#include "sim/combat/ActionRegion.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/Shot.h"
#include "sim/core/GameItem.h"
#include "sim/core/ItemAnimation.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Random.h"

#include <algorithm>

namespace Sim
{
using namespace Combat;

namespace
{

/// What any hit does to the player's side in a new game plus.
constexpr float kLethalDamage = 10000.0f;
/// An attack that a low wall stops may still come over the top.
constexpr Vect2 kOverTheTop{0.0f, 96.0f};

ItemId IdOf(const cGameItem* item)
{
    return item ? item->GetId() : kNoItem;
}

bool IsLeftOf(const cGameItem* attacker, const cGameItem& victim)
{
    return attacker && attacker->GetPosition().x < victim.GetPosition().x;
}

bool HasLineTo(const cActionRegion& region, const cGameItem& victim)
{
    if (region.GetDefinition().ignoreCollision)
        return true;
    const auto isClear = [&](Vect2 from, Vect2 to) {
        const auto hit = Cast(victim.GetSimulation(), from, to, Physics::kEdgeOneWay);
        // The victim's own collision does not shelter it.
        return !hit || victim.GetSimulation().GetPhysicsWorld()->GetBrushOwner(hit->edge.brushId) == victim.GetId();
    };
    const Vect2 centre = region.GetCentre();
    const auto isClearOverTheTop = [&](Vect2 foot) {
        return isClear(foot, foot + kOverTheTop) && isClear(foot + kOverTheTop, centre);
    };

    const cGameItem* owner = region.GetOwner();
    const Vect2 from = owner ? owner->GetPosition() : centre;
    const Vect2 to = victim.GetPosition();
    return isClear(from, to - (to - from).Normalized() * GetBodyRadius(victim)) ||
           (isClearOverTheTop(from) && isClearOverTheTop(to));
}

void AlertBrain(AI::cBrain& brain, const cGameItem& attacker, const cActionRegion& region, const sHitParams& hit)
{
    if (hit.createInterest && !brain.GetTarget())
    {
        const cGameItem* thrower = attacker.GetSimulation().FindGameItem(attacker.State().parentId);
        brain.AddInterest(static_cast<std::uint32_t>(hit.interestPriority), hit.interestSource, "touch"_hash,
                          attacker.State().spawnPosition, (thrower ? *thrower : attacker).GetId());
    }
    else if (attacker.State().team == Team::Player && attacker.IsCharacter() && !region.GetDefinition().grapple &&
             !attacker.HasStateTag("stealthkill"_hash))
        brain.AcquireTarget(attacker.GetId());
}

void ReorderDrawing(cGameItem& victim, const cGameItem& attacker, HitDepthMode mode)
{
    if (mode != HitDepthMode::Unchanged)
        victim.State().depth = attacker.State().depth + (mode == HitDepthMode::Behind ? -1 : 1);
}

bool CanBeWarped(const cGameItem& victim)
{
    if (!victim.GetPhysics() || !victim.GetCombat()->GetAttributes().canBeWarpedOnHit ||
        victim.HasStateTag("cantbepushed"_hash))
        return false;
    return !HasTypeTag(&victim, "cantbepushed"_hash) || victim.HasStateTag("canbepushed"_hash);
}

/// What a hit does between two items before its damage.
void MakeContact(cGameItem& victim, cGameItem& attacker, const cActionRegion& region, const sHitParams& hit)
{
    ReorderDrawing(victim, attacker, region.GetDefinition().depthMode);
    victim.Freeze(hit.freezeTime);
    attacker.Freeze(hit.selfFreezeTime);
    if (hit.setDistance && !region.HasHit(victim.GetId()) && CanBeWarped(victim))
        victim.GetPhysics()->StartMoveToItem(attacker, hit.targetDistance, hit.targetDistanceTime,
                                             hit.targetDistancePushOnly);
    if (cGameItem* holder = victim.GetHolder(); holder && holder != &attacker)
        holder->SendStateGraphEvent("grappleehitbyother"_hash);
}

/// And after it.
void FollowThrough(cGameItem& victim, cGameItem& attacker, const sActionRegionDef& def, const sHitParams& hit)
{
    if (def.grapple && attacker.GetGrapple())
    {
        const bool landOnVictim = (IsInAir(attacker) || hit.tags.Contains("landongrapplee"_hash)) &&
                                  !hit.tags.Contains("nolandongrapplee"_hash);
        attacker.GetGrapple()->AttachItem(def.grappleSlot, &victim, landOnVictim);
    }
    if (def.useTemp && attacker.GetInventory())
        attacker.GetInventory()->UsePickupCharge();
}

} // namespace

bool cCombatComponent::IsBlocking() const
{
    return GetItem().GetStateGraph() && GetItem().GetStateGraph()->HasAnyTag(GetAttributes().blockingTags);
}

bool cCombatComponent::AcceptsHitTags(const cTagSet& hitTags) const
{
    return IsInvincible() ? vulnerableTags.ContainsAny(hitTags) : !invulnerableTags.ContainsAny(hitTags);
}

const cHitShape& cCombatComponent::CollectHitBoxes()
{
    if (hitBoxTick == GetSimulation().GetTickCount())
        return hitBoxes;
    hitBoxTick = GetSimulation().GetTickCount();
    Animation::CollectCollisionTriangles(GetItem(), scratchPoints);
    hitBoxes.Set(scratchPoints);
    return hitBoxes;
}

bool cCombatComponent::TestActionRegion(cActionRegion& region)
{
    cGameItem& self = GetItem();
    const sHitParams& hit = region.GetHitParams(self.GetId());
    if (!region.CanHit(self) || !AcceptsHitTags(hit.tags) || !region.IsInRange(self.GetPosition()))
        return false;
    const auto isCovered = [&](const Geometry::Triangle& box) { return region.OverlapsTriangle(box); };
    if (std::ranges::none_of(CollectHitBoxes().GetTriangles(), isCovered) || !HasLineTo(region, self))
        return false;

    const sActionRegionDef& def = region.GetDefinition();
    cCombatComponent* attacker = region.GetOwner() ? region.GetOwner()->GetCombat() : nullptr;
    const bool counts = GetAttributes().consumesHit ||
                        (def.onlyHitPreferredTarget && attacker && attacker->preferredTargetId == self.GetId());
    const bool fendedOff = ReceiveAttack(region);
    region.RecordHit(self.GetId(), counts);
    if (!fendedOff && counts && attacker)
        attacker->OnHitLanded(self, &hit == &def.fullDamage, hit);
    return true;
}

bool cCombatComponent::ReceiveAttack(const cActionRegion& region)
{
    cGameItem& self = GetItem();
    cGameItem* attacker = region.GetOwner();
    const sHitParams& hit = region.GetHitParams(self.GetId());
    if (attacker && self.GetBrain() && !dead && !unconscious && !hit.unnoticeable)
        AlertBrain(*self.GetBrain(), *attacker, region, hit);

    if (self.HasStateTag("dodge"_hash) && !hit.tags.Contains("undodgeable"_hash))
        return true;
    if (attacker && Blocks(*attacker, hit))
    {
        BlockAttack(*attacker, hit);
        return true;
    }
    TakeAttack(region, attacker, hit);
    return false;
}

bool cCombatComponent::Blocks(const cGameItem& attacker, const sHitParams& hit) const
{
    const cGameItem& self = GetItem();
    if (hit.tags.Contains("unblockable"_hash) && !self.HasStateTag("superblocking"_hash))
        return false;
    return self.IsFacing(attacker.GetPosition()) ? IsBlocking() : self.HasStateTag("blockingback"_hash);
}

void cCombatComponent::BlockAttack(cGameItem& attacker, const sHitParams& hit)
{
    cGameItem& self = GetItem();
    lastHitTags = hit.tags;
    if (IsInAir(attacker))
        lastHitTags.Add("hitfromair"_hash);
    else if (IsOnGround(attacker))
        lastHitTags.Add("hitfromground"_hash);
    if (!self.IsFacing(attacker.GetPosition()))
        lastHitTags.Add("blockedback"_hash);

    lastBlockTime = GetSimulation().GetTime();
    blockedAttackerId = attacker.GetId();
    if (attacker.GetCombat())
        attacker.GetCombat()->blockedById = self.GetId();

    self.SendStateGraphEvent("onblockedhit"_hash);
    if (hit.tags.ContainsAny(GetAttributes().blockedDamageTags))
        ApplyDamage(hit.tags, GetAttributes().blockedDamagePercent * hit.damage * GetCostumeDamageMultiplier(hit.tags),
                    attacker.GetId());
    TurnToAttacker(attacker, hit);
    attacker.SendStateGraphEvent("onwasblocked"_hash);
}

void cCombatComponent::TakeAttack(const cActionRegion& region, cGameItem* attacker, const sHitParams& hit)
{
    cGameItem& self = GetItem();
    const sActionRegionDef& def = region.GetDefinition();
    const bool attackFacesRight = def.noFacing && attacker ? IsLeftOf(attacker, self) : region.IsFacingRight();
    PrepareKnockback(hit, attackFacesRight == self.IsFacingRight());
    lastHitHeight = region.GetCentre().y - self.GetPosition().y;
    // A hit from a vanished owner still lands, but freezes nobody.
    if (attacker)
        MakeContact(self, *attacker, region, hit);

    if (DiesOfAnyHit() && hit.damage > 0.0f)
        ApplyLethalHit("onhit"_hash, attacker, hit, attackFacesRight);
    else
        ApplyHit("onhit"_hash, attacker, hit, attackFacesRight);

    if (attacker)
        FollowThrough(self, *attacker, def, hit);
    SetComboCount(0);
}

bool cCombatComponent::TestShot(const cShot& shot)
{
    if (!shot.IsInRange(GetItem().GetPosition()) || !shot.ShotCanHit(GetItem()))
        return false;
    return std::ranges::any_of(CollectHitBoxes().GetTriangles(), [&](const Geometry::Triangle& box) {
        return shot.OverlapsTriangle(box) && shot.HasLineTo(box);
    });
}

void cCombatComponent::ApplyShotHit(const cShot& shot)
{
    cGameItem* shooter = shot.GetShooter();
    if (shooter && shooter->State().team == Team::Player && GetItem().GetBrain())
        GetItem().GetBrain()->AcquireTarget(shooter->GetId());

    const sHitParams& hit = shot.GetDefinition().damage;
    PrepareKnockback(hit, false);
    if (DiesOfAnyHit())
        ApplyLethalHit("onshot"_hash, shooter, hit, IsLeftOf(shooter, GetItem()));
    else
        ApplyHit("onshot"_hash, shooter, hit, IsLeftOf(shooter, GetItem()));
    SetComboCount(0);
}

bool cCombatComponent::DiesOfAnyHit() const
{
    return GetItem().State().team == Team::Player && GetSimulation().IsLevelModeSet();
}

void cCombatComponent::ApplyLethalHit(cHashedString event, cGameItem* attacker, sHitParams hit, bool attackFacesRight)
{
    hit.damage = kLethalDamage;
    ApplyHit(event, attacker, hit, attackFacesRight);
}

void cCombatComponent::ApplyHit(cHashedString event, cGameItem* attacker, const sHitParams& hit, bool attackFacesRight)
{
    airborneAttackerId = lastAttackerId = IdOf(attacker);
    lastDamageTime = GetSimulation().GetTime();
    lastHitTags = hit.tags;
    ApplyHitDamage(event, attacker, hit, attackFacesRight);
}

void cCombatComponent::ApplyHitDamage(cHashedString event, cGameItem* attacker, const sHitParams& hit,
                                      bool attackFacesRight)
{
    cGameItem& self = GetItem();
    if (hit.harmless || (self.IsPlayerControlled() && g_GodMode))
        return;

    hitFromFront = self.IsFacingRight() != attackFacesRight;
    if (attacker)
        TurnToAttacker(*attacker, hit);
    const float damage =
        self.HasStateTag("instantkill"_hash) ? 2.0f * health + 1.0f : hit.damage * GetCostumeDamageMultiplier(hit.tags);
    stamina = std::max(0.0f, stamina - hit.staminaDrain);
    damageAccumulator += damage;
    ApplyDamage(hit.tags, damage, IdOf(attacker));
    if (event)
        self.SendStateGraphEvent(event);
}

void cCombatComponent::TurnToAttacker(const cGameItem& attacker, const sHitParams& hit)
{
    const cGameItem& self = GetItem();
    if (!GetAttributes().turnsOnHit && !self.HasStateTag("turnonhit"_hash))
        return;
    if (hit.unnoticeable || hit.tags.Contains("keepfacing"_hash) || self.HasStateTag("keepfacing"_hash) ||
        self.IsHeld())
        return;
    if (IsOnGround(self) || IsInAir(self))
        self.GetPhysics()->FacePoint(attacker.GetPosition());
}

void cCombatComponent::PrepareKnockback(const sHitParams& hit, bool reverseOnGround)
{
    knockback.reset();
    groundKnockback.reset();
    if (hit.HasKnockback())
    {
        cRandom& random = GetSimulation().GetRandom();
        const float angle = Util::RandomSpread(random, hit.knockbackAngle, hit.knockbackAngleNoise);
        const float speed = Util::RandomSpread(random, hit.knockbackSpeed, hit.knockbackSpeedNoise);
        knockback = Vect2::FromAngle(angle) * speed;
    }
    if (hit.HasGroundKnockback())
        groundKnockback = reverseOnGround ? -hit.knockbackGroundSpeed : hit.knockbackGroundSpeed;
}

void cCombatComponent::SetPendingKnockback(Vect2 velocity)
{
    knockback = velocity;
    if (groundKnockback)
        groundKnockback = 0.0f;
}

bool cCombatComponent::ApplyKnockback()
{
    const bool slides = groundKnockback && IsOnGround(GetItem());
    if (!GetItem().GetPhysics() || (!slides && !knockback))
        return false;

    Physics::cDynamicObject& body = GetItem().GetPhysics()->Body();
    body.frictionOn = false;
    body.groundSpeed = slides ? *groundKnockback : 0.0f;
    if (slides)
        groundKnockback.reset();
    else
    {
        body.AddMove({body.facingRight ? knockback->x : -knockback->x, knockback->y});
        knockback.reset();
    }
    return true;
}

} // namespace Sim
