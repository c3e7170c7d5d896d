#include "sim/core/Costume.h"

#include "util/LuaObject.h"

namespace Sim
{

namespace
{

std::vector<sDamageAdjustment> ReadAdjustments(const LuaObject& list)
{
    std::vector<sDamageAdjustment> adjustments;
    for (const LuaObject& entry : list.Array())
        adjustments.push_back({entry.GetHash("tag"), entry.GetOr("adjust", 1.0f)});
    return adjustments;
}

} // namespace

void sCostume::Load(const LuaObject& lua)
{
    id = lua.GetHash("name");
    unlock = lua.GetHash("unlock");
    lua.Get("menufg", menuForeground);
    for (const LuaObject& entry : lua["equipslots"].Array())
        equipSlots.push_back({entry.GetHash("slot"), entry.GetOr("shown", true)});

    lua.Get("healthbonus", healthBonus);
    attackBonus = ReadAdjustments(lua["attackbonus"]);
    damageBonus = ReadAdjustments(lua["damagebonus"]);
    lua.Get("aimingspeed", aimingSpeed);
    lua.Get("limitstealthkills", limitStealthKills);
    lua.Get("allowtakedowns", allowTakedowns);
    lua.Get("guardvisionbonus", guardVisionBonus);
}

} // namespace Sim
