#pragma once

#include "sim/core/Fwd.h"
#include "util/HashedString.h"
#include "util/TagSet.h"

#include <string>
#include <vector>

namespace Sim
{

/// Scales the damage of hits that carry the tag.
struct sDamageAdjustment
{
    cHashedString tag;
    float adjust = 1.0f;
};

struct sEquipSlotSwitch
{
    cHashedString slot;
    bool shown = true;
};

/// An outfit of the player, with the advantages that come with it.
struct sCostume
{
    void Load(const LuaObject& lua);

    cHashedString id;
    cTagSet tags; ///< The content packages that it came with.
    cHashedString unlock;
    std::string menuForeground;
    std::vector<sEquipSlotSwitch> equipSlots;

    float healthBonus = 1.0f;
    std::vector<sDamageAdjustment> attackBonus;
    std::vector<sDamageAdjustment> damageBonus;
    float aimingSpeed = 1.0f; ///< The time scale while aiming.
    bool limitStealthKills = false;
    bool allowTakedowns = false;
    float guardVisionBonus = 1.0f;
};

} // namespace Sim
