#include "sim/game/InventoryAttributes.h"

#include "util/LuaObject.h"

#include <algorithm>

namespace Sim
{

namespace
{

sConsumableDef ReadConsumable(const LuaObject& lua)
{
    sConsumableDef consumable;
    consumable.name = lua.GetHash("name");
    consumable.slot = lua.GetHash("slot");
    consumable.unlock = lua.GetHash("unlock");
    lua.Get("maxcount", consumable.maxCount);
    lua.Get("cooldown", consumable.cooldown);
    lua.Get("canbeselected", consumable.canBeSelected);
    lua.Get("autoselect", consumable.autoSelect);
    lua.Get("infiniteammo", consumable.infiniteAmmo);
    lua.Get("displayname", consumable.displayName);
    lua.Get("displaydesc", consumable.displayDescription);
    return consumable;
}

} // namespace

void sInventoryAttributes::Load(const LuaObject& lua)
{
    for (const LuaObject& entry : lua["consumables"].Array())
        consumables.push_back(ReadConsumable(entry));
    lua.Get("capacitymultiplier", capacityMultiplier);
    lua.Get("maxenergy", maxEnergy);
    lua.Get("energyregenrate", energyRegenRate);
    lua.Get("energyregendelay", energyRegenDelay);
    lua.Get("unlockeverything", unlockEverything);
}

const sConsumableDef* sInventoryAttributes::FindConsumable(cHashedString name) const
{
    const auto consumable = std::ranges::find(consumables, name, &sConsumableDef::name);
    return name && consumable != consumables.end() ? &*consumable : nullptr;
}

} // namespace Sim
