#include "sim/perception/StealthAttributes.h"

#include "util/LuaObject.h"

namespace Sim
{
namespace
{

using KillMap = std::map<cHashedString, sStealthKillKind>;

void LoadNamedKills(const LuaObject& list, KillMap& kills)
{
    for (const LuaObject& entry : list.Array())
        kills[entry.GetHash("name")].Load(entry);
}

const sStealthKillKind* FindNamedKill(const KillMap& kills, cHashedString name)
{
    const auto entry = kills.find(name);
    return entry == kills.end() ? nullptr : &entry->second;
}

} // namespace

void sStealthKillKind::Load(const LuaObject& table)
{
    name = table.GetHash("name");
    if (table.Has("unlock"))
        unlock = table.GetHash("unlock");
    table.Get("ignorecollision", ignoreCollision);
    table.Get("ignorevents", ignoreVents);
    table.Get("ignoreoneways", ignoreOneWays);
    table.Get("ignorestairs", ignoreStairs);
    table.Get("tags", tags);
    if (const LuaObject condition = table.Table("asvictim"))
        asVictim = NewCondition(condition);
    if (const LuaObject condition = table.Table("asattacker"))
        asAttacker = NewCondition(condition);

    table.Get("maxdistance", maxDistance);
    table.Get("maxsegheight", maxSegHeight);
    table.Get("mustbeforgotten", mustBeForgotten);
    table.Get("distance", distance);
    table.Get("height", height);
    table.Get("drop", drop);
    table.Get("offset", offset);
    table.Get("size", size);
    table.Get("facingme", facingMe);
    table.Get("facingaway", facingAway);
}

void sStealthAttributes::Load(const LuaObject& table)
{
    table.Get("canhide", canHide);
    table.Get("canstealthkill", canStealthKill);
    killTargetEffect.Load(ResourceKind::Effect, table, "killtargeteffect");
    takedownEffect.Load(ResourceKind::Effect, table, "takedowneffect");
    killTargetPeg.Load(ResourceKind::PegEffect, table, "killtargetpeg");
    if (const LuaObject colour = table.Table("shadowclr"))
        shadowColour =
            Colour{colour.GetOr(1, 1.0f), colour.GetOr(2, 1.0f), colour.GetOr(3, 1.0f), colour.GetOr(4, 1.0f)}
                .ToBytes();

    dropKill.Load(table.Table("dropkill"));
    pounceKill.Load(table.Table("pouncekill"));
    takedown.Load(table.Table("takedown"));
    ledgeTakedown.Load(table.Table("ledgetakedown"));
    LoadNamedKills(table.Table("groundkills"), groundKills);
    LoadNamedKills(table.Table("areakills"), areaKills);
}

const sStealthKillKind* sStealthAttributes::FindKill(KillKind kind, cHashedString name) const
{
    switch (kind)
    {
    case KillKind::Ground:
        return FindNamedKill(groundKills, name);
    case KillKind::Drop:
        return &dropKill;
    case KillKind::Pounce:
        return &pounceKill;
    case KillKind::Area:
        return FindNamedKill(areaKills, name);
    case KillKind::Takedown:
        return &takedown;
    case KillKind::LedgeTakedown:
        return &ledgeTakedown;
    case KillKind::None:
        break;
    }
    return nullptr;
}

} // namespace Sim
