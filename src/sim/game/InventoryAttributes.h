#pragma once

#include "sim/core/Fwd.h"
#include "util/HashedString.h"
#include "util/LocString.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// Something that a character throws or uses up.
struct sConsumableDef
{
    cHashedString name;
    cHashedString slot;   ///< Its radial position.
    cHashedString unlock; ///< Must be bought before the character starts with it.
    std::uint32_t maxCount = 1;
    float cooldown = 0.0f;
    bool canBeSelected = true;
    bool autoSelect = false; ///< Selected as soon as it is added.
    bool infiniteAmmo = false;
    LocString displayName;
    LocString displayDescription;

    /// The unlock that gives it to the player: its own name's unlock when it names none.
    cHashedString GivingUnlock() const { return unlock ? unlock : name; }
};

struct sInventoryAttributes
{
    void Load(const LuaObject& lua);
    const sConsumableDef* FindConsumable(cHashedString name) const;

    std::vector<sConsumableDef> consumables;
    float capacityMultiplier = 1.0f;
    float maxEnergy = 0.0f;
    float energyRegenRate = 0.0f;
    float energyRegenDelay = 0.0f;
    bool unlockEverything = false;
};

} // namespace Sim
