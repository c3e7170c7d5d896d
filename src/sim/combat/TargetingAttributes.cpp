#include "sim/combat/TargetingAttributes.h"

#include "sim/core/AttributesManager.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "util/LuaObject.h"

namespace Sim
{
namespace
{

void LoadEffects(const LuaObject& lua, sTargetingAttributes& targeting)
{
    const auto load = [&](cResourceHandle& effect, const char* key) { effect.Load(ResourceKind::Effect, lua, key); };
    load(targeting.grenadeAimingEffect, "grenadeaimingeffect");
    load(targeting.grenadeAimingEndEffect, "grenadeaimingendeffect");
    load(targeting.groundTag.follow, "groundtageffect");
    load(targeting.groundTag.start, "groundtagstarteffect");
    load(targeting.itemTag.follow, "itemtageffect");
    load(targeting.itemTag.start, "itemtagstarteffect");
    load(targeting.swingPointTag.follow, "swingpointtageffect");
    load(targeting.swingPointTag.start, "swingpointtagstarteffect");
    load(targeting.taggableItemEffect, "taggableitemeffect");
    load(targeting.taggableSwingPointEffect, "taggableswingpointeffect");
    load(targeting.targetedSwingPointEffect, "targetedswingpointeffect");
    targeting.targetedItemPeg.Load(ResourceKind::PegEffect, lua, "targeteditempeg");

    for (const LuaObject& entry : lua["swingpointaimingtags"].Array())
    {
        sSwingPointAimingTags& choice = targeting.swingPointAimingTags.emplace_back();
        if (const LuaObject condition = entry.Table("condition"))
            choice.condition = NewCondition(condition);
        entry.Get("tags", choice.tags);
    }
}

void LoadAimRules(const LuaObject& lua, sProjectileEntry& entry)
{
    lua.Get("targetmode", entry.targetMode);
    lua.Get("aimdistance", entry.aimDistance);
    lua.Get("defaultaim", entry.defaultAim);
    lua.Get("defaultwallaim", entry.defaultWallAim);
    lua.Get("nodefaultaim", entry.noDefaultAim);
    lua.Get("alwaysaiming", entry.alwaysAiming);
    lua.Get("mustpeek", entry.mustPeek);

    lua.Get("maxtargets", entry.maxTargets);
    lua.Get("cantagitems", entry.canTagItems);
    lua.Get("cantagcollision", entry.canTagCollision);
    lua.Get("cantagswingpoints", entry.canTagSwingPoints);
    lua.Get("effecttags", entry.effectTags);
}

void LoadArea(const LuaObject& lua, sProjectileEntry& entry)
{
    lua.Get("arearadius", entry.areaRadius);
    lua.Get("areadefaultradius", entry.areaDefaultRadius);
    entry.areaTargetEffect.Load(ResourceKind::Effect, lua, "areatargeteffect");
    entry.areaRingEffect.Load(ResourceKind::Effect, lua, "arearingeffect");
    entry.areaTargetPeg.Load(ResourceKind::PegEffect, lua, "areatargetpeg");
    lua.Get("areatargetrequiretags", entry.areaTargetRequireTags);
}

bool LoadThrownType(const std::string& name, sProjectileEntry& entry)
{
    if (!entry.projectile.Set(ResourceKind::Attributes, name))
        return false;
    const sGameItemAttributes* type = cAttributesManager::Instance().GetById(entry.projectile.GetId());
    if (type && type->physics)
    {
        entry.ignoresOneWays = type->physics->ignoreOneWayPlatforms;
        entry.gravityMultiplier = type->physics->gravityMultiplier;
    }
    return true;
}

} // namespace

bool sTargetingAttributes::Load(const LuaObject& lua)
{
    LoadEffects(lua, *this);

    lua.Get("aimingunlock", aimingUnlock);
    lua.Get("aimingsimspeed", aimingSimSpeed);
    lua.Get("aimingslowdowntime", aimingSlowDownTime);
    lua.Get("aimingspeeduptime", aimingSpeedUpTime);
    lua.Get("aimingenergydrain", aimingEnergyDrain);
    lua.Get("throwenergyuse", throwEnergyUse);

    lua.Get("aimingsnapdistance", aimingSnapDistance);
    lua.Get("autoaimsnapdistance", autoAimSnapDistance);
    lua.Get("segmenttagdistance", segmentTagDistance);
    lua.Get("perchpointignoredistance", perchPointIgnoreDistance);
    lua.Get("onewayignoredistance", oneWayIgnoreDistance);

    for (const LuaObject& table : lua["projectiles"].Array())
        if (sProjectileEntry entry; LoadProjectile(table, entry))
            projectiles[entry.consumable] = entry;
    return true;
}

bool sTargetingAttributes::LoadProjectile(const LuaObject& lua, sProjectileEntry& entry)
{
    const std::string type = lua.GetString("projectile");
    if (!type.empty() && !LoadThrownType(type, entry))
        return false;

    lua.Get("consumable", entry.consumable);
    lua.Get("state", entry.state);
    lua.Get("speed", entry.speed);
    lua.Get("throwself", entry.throwSelf);
    lua.Get("tracked", entry.tracked);
    lua.Get("onlytracktagged", entry.onlyTrackTagged);
    lua.Get("tags", entry.tags);
    if (const DrawLayer layer = lua.GetOr("layer", entry.layer); layer <= DrawLayer::Front)
        entry.layer = layer;
    LoadAimRules(lua, entry);
    LoadArea(lua, entry);
    return true;
}

const sProjectileEntry* sTargetingAttributes::FindProjectile(cHashedString consumable) const
{
    const auto found = projectiles.find(consumable);
    return found == projectiles.end() ? nullptr : &found->second;
}

} // namespace Sim
