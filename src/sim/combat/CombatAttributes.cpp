#include "sim/combat/CombatAttributes.h"

#include "util/LuaObject.h"

namespace Sim
{
namespace
{

void LoadHealth(const LuaObject& lua, sCombatAttributes& combat)
{
    lua.Get("maxhealth", combat.maxHealth);
    lua.Get("invincible", combat.invincible);
    lua.Get("healthregen", combat.healthRegen);
    lua.Get("healthregenrate", combat.healthRegenRate);
    lua.Get("healthregendelay", combat.healthRegenDelay);
    lua.Get("maxstamina", combat.maxStamina);
    lua.Get("staminaregenrate", combat.staminaRegenRate);
    lua.Get("staminaregendelay", combat.staminaRegenDelay);
}

void LoadHitRules(const LuaObject& lua, sCombatAttributes& combat)
{
    lua.Get("turnsonhit", combat.turnsOnHit);
    lua.Get("consumeshit", combat.consumesHit);
    lua.Get("consumeshot", combat.consumesShot);
    lua.Get("canbewarpedonhit", combat.canBeWarpedOnHit);
    for (const LuaObject& entry : lua["damagemultipliers"].Array())
        combat.damageMultipliers[entry.GetHash("tag")] = entry.GetOr("multiplier", 1.0f);

    lua.Get("blockingtags", combat.blockingTags);
    lua.Get("blockeddamagetags", combat.blockedDamageTags);
    lua.Get("blockeddamagepercent", combat.blockedDamagePercent);

    const LuaObject combatMode = lua["combatmode"];
    combatMode.Get("frontdistance", combat.frontDistance);
    combatMode.Get("backdistance", combat.backDistance);
    combatMode.Get("dropofftime", combat.dropOffTime);

    lua.Get("canbestealthkilled", combat.canBeStealthKilled);
    lua.Get("alwaysstealthkill", combat.alwaysStealthKill);
    lua.Get("landingtarget", combat.landingTarget);
    lua.Get("killtargetoffset", combat.killTargetOffset);
}

void LoadAiming(const LuaObject& lua, sCombatAttributes& combat)
{
    lua.Get("rangeddistance", combat.rangedDistance);
    lua.Get("aimbasepos", combat.aimBasePos);
    lua.Get("aimbasebone", combat.aimBaseBone);
    combat.aimFx.Load(ResourceKind::Effect, lua, "aimfx");
    lua.Get("aimfxbone", combat.aimFxBone);
    lua.Get("aimfxoffset", combat.aimFxOffset);

    lua.Get("canbeaimtagged", combat.canBeAimTagged);
    lua.Get("aimtargetsymbol", combat.aimTarget.symbol);
    lua.Get("aimtargetoffset", combat.aimTarget.offset);
    lua.Get("headtargetsymbol", combat.headTarget.symbol);
    lua.Get("headtargetoffset", combat.headTarget.offset);
    lua.Get("aimtargetlinks", combat.aimTargetLinks);
    combat.aimTargetLinksFx.Load(ResourceKind::Effect, lua, "aimtargetlinksfx");
    lua.Get("aimlinktargettags", combat.aimLinkTargetTags);
    lua.Get("aimtargetnoiseradius", combat.aimTargetNoiseRadius);
}

void LoadLoot(const LuaObject& lua, sCombatAttributes& combat)
{
    for (const LuaObject& entry : lua["loottable"].Array())
    {
        sLootEntry& loot = combat.lootTable.emplace_back();
        loot.item.Load(ResourceKind::Attributes, entry, "name");
        entry.Get("state", loot.state);
        entry.Get("weight", loot.weight);
        entry.Get("tags", loot.tags);
    }
    lua.Get("lootdroppercent", combat.lootDropPercent);
    combat.cashMoneyObject.Load(ResourceKind::Attributes, lua, "cashmoneyobject");
    lua.Get("basecashvalue", combat.baseCashValue);
}

} // namespace

bool sCombatAttributes::Load(const LuaObject& lua)
{
    LoadHealth(lua, *this);
    LoadHitRules(lua, *this);
    LoadAiming(lua, *this);
    LoadLoot(lua, *this);
    return true;
}

} // namespace Sim
