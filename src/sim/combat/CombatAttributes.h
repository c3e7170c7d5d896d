#pragma once

#include "sim/core/Aimer.h"
#include "sim/core/ResourceHandle.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <boost/container/flat_map.hpp>
#include <vector>

namespace Sim
{

struct sLootEntry
{
    cResourceHandle item;
    cHashedString state;
    float weight = 0.0f;
    cTagSet tags;
};

/// A spot on an item where effects are shown: a symbol of its animation and an offset.
struct sBodySpot
{
    cHashedString symbol;
    Vect2 offset;
};

/// The "combat" table of an item type.
struct sCombatAttributes
{
    bool Load(const LuaObject& lua);

    float maxHealth = 1.0f;
    bool invincible = false;
    bool healthRegen = false;
    float healthRegenRate = 2.0f;
    float healthRegenDelay = 0.0f;
    float maxStamina = 120.0f;
    float staminaRegenRate = 1.0f;
    float staminaRegenDelay = 0.25f;

    bool turnsOnHit = true;
    bool consumesHit = true;
    bool consumesShot = false;
    bool canBeWarpedOnHit = true;
    boost::container::flat_map<cHashedString, float> damageMultipliers;

    cTagSet blockingTags;      ///< State tags that block attacks from the front.
    cTagSet blockedDamageTags; ///< Hit tags that still hurt when blocked.
    float blockedDamagePercent = 0.0f;

    /// How far a melee target is looked for, and how long one that is out of reach is kept.
    float frontDistance = 0.0f;
    float backDistance = 0.0f;
    float dropOffTime = 0.0f;

    bool canBeStealthKilled = false;
    bool alwaysStealthKill = false;
    Vect2 landingTarget;
    Vect2 killTargetOffset;

    // The item as it aims.
    float rangedDistance = 0.0f;
    Vect2 aimBasePos;
    sBoneRef aimBaseBone;
    cResourceHandle aimFx;
    sBoneRef aimFxBone;
    Vect2 aimFxOffset;

    // The item as it is aimed at.
    bool canBeAimTagged = false;
    sBodySpot aimTarget;
    sBodySpot headTarget;
    cHashedString aimTargetLinks;
    cResourceHandle aimTargetLinksFx;
    cTagSet aimLinkTargetTags;
    float aimTargetNoiseRadius = 0.0f;

    std::vector<sLootEntry> lootTable;
    float lootDropPercent = 0.0f; ///< A probability, from 0 to 1.
    cResourceHandle cashMoneyObject;
    float baseCashValue = 0.0f;
};

} // namespace Sim
