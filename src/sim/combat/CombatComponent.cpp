#include "sim/combat/CombatComponent.h"

#include "sim/combat/ActionRegionDef.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatManager.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/Shot.h"
#include "sim/core/Costume.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/ItemAnimation.h"
#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"

#include <utility>

namespace Sim
{
namespace
{

constexpr float kComboTimeout = 1.5f;
constexpr float kNeverSeconds = 1.0e12f;

float MultiplyAdjustments(const std::vector<sDamageAdjustment>& adjustments, const cTagSet& hitTags)
{
    float product = 1.0f;
    for (const sDamageAdjustment& adjustment : adjustments)
        if (hitTags.Contains(adjustment.tag))
            product *= adjustment.adjust;
    return product;
}

} // namespace

cCombatComponent::cCombatComponent(cGameItem& owner) : cGameItemComponent(owner), aura(owner) {}

cCombatComponent::~cCombatComponent() = default;

const sCombatAttributes& cCombatComponent::GetAttributes() const
{
    return *GetItem().GetAttributes().combat;
}

void cCombatComponent::Start()
{
    maxHealth = GetAttributes().maxHealth;
    health = dead ? 0.0f : maxHealth;
    invincibleTime = 0.0f;
    ResetStamina();
}

void cCombatComponent::Revive()
{
    dead = false;
    health = maxHealth;
    invincibleTime = 0.0f;
}

void cCombatComponent::RestoreState(const QuickSave::sItemSnapshot&)
{
    SetFixedAimAngle(GetItem().State().spawnAimAngle);
}

void cCombatComponent::OnStateReset()
{
    hitLanded = false;
    landedHitTags.Clear();
}

void cCombatComponent::OnStateCancel()
{
    pendingRegions.clear();
}

void cCombatComponent::Update(float dt)
{
    if (airborneAttackerId != kNoItem && !Combat::IsInAir(GetItem()))
        airborneAttackerId = kNoItem;
    if (invincibleTime > 0.0f)
        invincibleTime -= dt;
    SpawnPendingRegions();

    RegenerateStamina(dt);
    const bool ranOut = UpdateHealth(dt);
    if (comboCount > 0 && TimeSinceLastHitLanded() > kComboTimeout)
        SetComboCount(0);
    if (ranOut)
        DieOfLostHealth();

    UpdateMeleeTarget(dt);
    UpdateAimFx();
    aura.Update(dt);
}

void cCombatComponent::AddPendingRegion(sActionRegionDef definition)
{
    const auto applyCostume = [this](sHitParams& hit) { hit.damage *= GetCostumeMultiplier(hit.tags); };
    applyCostume(definition.fullDamage);
    applyCostume(definition.reducedDamage);
    for (auto& [hitCount, hit] : definition.nth)
        applyCostume(hit);
    pendingRegions.push_back(std::move(definition));
}

void cCombatComponent::SpawnPendingRegions()
{
    cCombatManager* manager = GetSimulation().GetCombatManager();
    for (auto region = pendingRegions.begin(); manager && region != pendingRegions.end();)
    {
        if (!region->ignoreMeta && Animation::CollectHitRegions(GetItem(), region->regionTag, nullptr) == 0)
        {
            ++region;
            continue;
        }
        manager->SpawnRegion(&GetItem(), std::move(*region));
        region = pendingRegions.erase(region);
    }
}

float cCombatComponent::GetCostumeMultiplier(const cTagSet& hitTags) const
{
    const sCostume* costume = GetItem().GetLoadout();
    return costume ? MultiplyAdjustments(costume->attackBonus, hitTags) : 1.0f;
}

float cCombatComponent::GetCostumeDamageMultiplier(const cTagSet& hitTags) const
{
    const sCostume* costume = GetItem().GetLoadout();
    return costume ? MultiplyAdjustments(costume->damageBonus, hitTags) : 1.0f;
}

void cCombatComponent::OnHitLanded(cGameItem& victim, bool fullHit, const sHitParams& hit)
{
    if (fullHit)
        lastFullHitVictimId = victim.GetId();
    CountLandedHit(victim, hit);
    if (IsOpponent(victim) && !victim.GetCombat()->IsUnconscious() && !hit.tags.Contains("takedown"_hash))
        SetMeleeTarget(&victim);

    hitLanded = true;
    landedHitTags.AddAll(hit.tags);
    GetItem().SendStateGraphEvent("onhitother"_hash);
}

void cCombatComponent::OnShotLanded(cGameItem& victim, const cShot& shot)
{
    GetItem().SendStateGraphEvent("onshotother"_hash);
    CountLandedHit(victim, shot.GetDefinition().damage);
}

void cCombatComponent::CountLandedHit(const cGameItem& victim, const sHitParams& hit)
{
    lastVictimId = victim.GetId();
    lastHitLandedTime = GetSimulation().GetTime();
    if (!hit.noCombo && !victim.HasStateTag("nocombo"_hash))
        SetComboCount(comboCount + 1);
}

void cCombatComponent::SetComboCount(std::uint32_t count)
{
    if (count == comboCount || !GetSimulation().GetExternalInterface())
        return;
    cComboCountChangedEvent event;
    event.oldCount = std::exchange(comboCount, count);
    event.newCount = count;
    GetSimulation().SendExternalEvent(event);
}

float cCombatComponent::SecondsSince(const sSimTime& time) const
{
    return sSimTime::DeltaSeconds(GetSimulation().GetTime(), time);
}

float cCombatComponent::TimeSinceLastDamage() const
{
    return lastAttackerId == kNoItem ? kNeverSeconds : SecondsSince(lastDamageTime);
}

float cCombatComponent::TimeSinceLastHitLanded() const
{
    return lastVictimId == kNoItem ? kNeverSeconds : SecondsSince(lastHitLandedTime);
}

float cCombatComponent::TimeSinceDeath() const
{
    return dead ? SecondsSince(deathTime) : -1.0f;
}

} // namespace Sim
