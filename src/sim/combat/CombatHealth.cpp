#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/Costume.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "util/Math.h"

#include <algorithm>

namespace Sim
{
namespace
{

/// A kill by a projectile belongs to its thrower.
ItemId FindCreditedKiller(const cSimulation& simulation, ItemId killerId)
{
    const cGameItem* killer = simulation.FindGameItem(killerId);
    if (killer && killer->State().parentId != kNoItem)
        killer = simulation.FindGameItem(killer->State().parentId);
    return killer ? killer->GetId() : kNoItem;
}

} // namespace

bool cCombatComponent::IsInvincible() const
{
    return forcedInvincible || invincibleTime > 0.0f || GetAttributes().invincible ||
           GetItem().HasStateTag("invincible"_hash);
}

void cCombatComponent::SetHealth(float amount)
{
    health = std::max(0.0f, std::min(amount, maxHealth));
}

void cCombatComponent::AddHealth(float amount)
{
    SetHealth(health + amount);
}

void cCombatComponent::SetHealthFraction(float fraction)
{
    const float before = health;
    SetHealth(maxHealth * fraction);
    if (before > 0.0f && health <= 0.0f)
        DieOfLostHealth();
    else if (!Math::IsNearZero(health - before))
        GetSimulation().SendEvent(cHealEvent(GetSimulation(), GetItem().GetId(), health - before));
}

void cCombatComponent::ResetHealth()
{
    maxHealth = GetAttributes().maxHealth + bonusHealth;
    if (const sCostume* costume = GetItem().GetLoadout())
    {
        maxHealth += costume->healthBonus;
        health = maxHealth;
    }
}

void cCombatComponent::ResetStamina()
{
    stamina = GetAttributes().maxStamina;
}

void cCombatComponent::ApplyDamage(const cTagSet& hitTags, float amount, ItemId attackerId)
{
    for (const auto& [tag, multiplier] : GetAttributes().damageMultipliers)
        if (hitTags.Contains(tag))
            amount *= multiplier;

    // Decided before the event, so that a trigger which finishes the item off does not make it die twice.
    const bool lethal = health > 0.0f && health - amount <= 0.0f;
    health -= amount;
    cSimulation& simulation = GetSimulation();
    simulation.SendEvent(
        cDamageEvent(simulation, GetItem().GetId(), GetItem().GetPosition(), attackerId, amount, health, hitTags));
    if (!lethal || health > 0.0f)
        return;

    lastAttackerId = attackerId;
    deathTime = simulation.GetTime();
    if (cGameItem* attacker = simulation.FindGameItem(attackerId); attacker && attacker->GetCombat())
        attacker->GetCombat()->OnKill();
    Die(attackerId, DeathCause::Damage);
}

void cCombatComponent::OnKill()
{
    GetItem().SendStateGraphEvent("onkill"_hash);
}

void cCombatComponent::Die(ItemId killerId, DeathCause cause)
{
    cSimulation& simulation = GetSimulation();
    GetItem().SendStateGraphEvent("onkilled"_hash);
    simulation.SendEvent(cDeathEvent(simulation, GetItem().GetId(), GetItem().GetPosition(), cause,
                                     FindCreditedKiller(simulation, killerId)));
}

void cCombatComponent::DieOfLostHealth()
{
    if (health > 0.0f)
        return;
    deathTime = GetSimulation().GetTime();
    Die(kNoItem, DeathCause::HealthRanOut);
}

void cCombatComponent::SetDead(bool isDead)
{
    if (isDead && !dead && GetItem().IsPlayerControlled())
    {
        cTelemetryPositionEvent event;
        event.position = GetItem().GetPosition();
        event.name = "playerdeath";
        event.itemId = GetItem().GetId();
        GetSimulation().SendExternalEvent(event);
    }
    dead = isDead;
    if (dead)
        SetHealthFraction(0.0f);
}

void cCombatComponent::SetDeadWithoutEvent()
{
    if (health > 0.0f)
    {
        health = 0.0f;
        deathTime = GetSimulation().GetTime();
        GetItem().SendStateGraphEvent("onkilled"_hash);
    }
    SetDead(true);
}

void cCombatComponent::RegenerateStamina(float dt)
{
    const sCombatAttributes& attributes = GetAttributes();
    if (health > 0.0f && stamina < attributes.maxStamina && SecondsSince(lastDamageTime) > attributes.staminaRegenDelay)
        stamina = std::min(stamina + attributes.staminaRegenRate * dt, attributes.maxStamina);
}

bool cCombatComponent::UpdateHealth(float dt)
{
    const sCombatAttributes& attributes = GetAttributes();
    const bool hadHealth = health > 0.0f;
    float change = 0.0f;
    if (attributes.healthRegen && hadHealth && health < maxHealth &&
        SecondsSince(lastDamageTime) > attributes.healthRegenDelay)
        change = attributes.healthRegenRate * dt;
    change += PayHealthOverTime(dt);
    change -= drainRate * dt;

    AddHealth(change);
    const bool ranOut = hadHealth && health <= 0.0f;
    if (change < 0.0f)
        lastDamageTime = GetSimulation().GetTime();
    if (change != 0.0f)
        GetSimulation().SendEvent(cHealEvent(GetSimulation(), GetItem().GetId(), change));
    return ranOut;
}

float cCombatComponent::PayHealthOverTime(float dt)
{
    std::erase_if(healthOverTime, [](const sHealthOverTime& entry) { return entry.remainingSeconds <= 0.0f; });
    float paid = 0.0f;
    for (sHealthOverTime& entry : healthOverTime)
    {
        const float portion =
            entry.remainingSeconds <= dt ? entry.remainingAmount : entry.remainingAmount * dt / entry.remainingSeconds;
        entry.remainingAmount -= portion;
        entry.remainingSeconds -= dt;
        paid += portion;
    }
    return paid;
}

} // namespace Sim
