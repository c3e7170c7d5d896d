#include "sim/combat/ActionRegionDef.h"

#include "util/LuaObject.h"

namespace Sim
{
namespace
{

template <class Narrow>
void GetNarrow(const LuaObject& lua, const char* key, Narrow& out)
{
    out = static_cast<Narrow>(lua.GetOr<std::int32_t>(key, out));
}

void LoadHits(const LuaObject& lua, sActionRegionDef& def)
{
    def.fullDamage.Load(lua, "fulldamage");
    def.reducedDamage.Load(lua, "reduceddamage");
    for (const LuaObject& entry : lua["nth"].Array())
    {
        std::uint32_t hitCount = 0;
        if (sHitParams hit; entry.Get("hit", hitCount) && hit.Load(entry, "damage"))
            def.nth[hitCount] = hit;
    }
    GetNarrow(lua, "fullhits", def.fullHits);
    GetNarrow(lua, "reducedhits", def.reducedHits);
    GetNarrow(lua, "maxhitspervictim", def.maxHitsPerVictim);
    lua.Get("hitperiod", def.hitPeriod);
}

void LoadVictimRules(const LuaObject& lua, sActionRegionDef& def)
{
    lua.Get("canhitownteam", def.canHitOwnTeam);
    lua.Get("canhitotherteam", def.canHitOtherTeam);
    lua.Get("onlyhitdeadpeople", def.onlyHitDeadPeople);
    lua.Get("onlyhitunconscious", def.onlyHitUnconscious);
    lua.Get("onlyhitpreferredtarget", def.onlyHitPreferredTarget);
    lua.Get("ignoreinair", def.ignoreInAir);
    lua.Get("ignorecollision", def.ignoreCollision);
}

} // namespace

void sActionRegionDef::Load(const LuaObject& lua)
{
    LoadHits(lua, *this);
    LoadVictimRules(lua, *this);

    lua.Get("lifespan", lifespan);
    lua.Get("regiontag", regionTag);
    lua.Get("ignoremeta", ignoreMeta);
    lua.Get("offset", offset);
    lua.Get("size", size);
    lua.Get("follow", follow);

    lua.Get("grapple", grapple);
    GetNarrow(lua, "grappleslot", grappleSlot);
    lua.Get("flip", flip);
    lua.Get("nofacing", noFacing);
    lua.Get("usetemp", useTemp);
    if (lua.GetOr("movebehind", false))
        depthMode = HitDepthMode::Behind;
    else if (lua.GetOr("moveinfront", false))
        depthMode = HitDepthMode::InFront;
}

} // namespace Sim
