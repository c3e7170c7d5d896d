#pragma once

#include "sim/core/ResourceHandle.h"
#include "sim/stategraph/Condition.h"
#include "util/Colour.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cstdint>
#include <map>

class LuaObject;

namespace Sim
{

enum class KillKind : std::int32_t
{
    None = 0,
    Ground = 1,
    Drop = 2,
    Pounce = 3,
    Area = 4,
    Takedown = 5,
    LedgeTakedown = 6,
};

/// One way of killing silently. Without tags it is never offered.
struct sStealthKillKind
{
    void Load(const LuaObject& table);

    cHashedString name;
    cHashedString unlock; ///< What the attacker must have bought.
    bool ignoreCollision = false;
    bool ignoreVents = false;
    bool ignoreOneWays = false;
    bool ignoreStairs = false;
    cTagSet tags; ///< The attacker's state needs one of these.
    ConditionHandle asVictim;
    ConditionHandle asAttacker;

    // Ground kills and takedowns reach along the surface.
    float maxDistance = 0.0f;
    float maxSegHeight = 0.0f; ///< The highest step that may lie between the two.
    bool mustBeForgotten = false;

    // Drops and pounces leap to the victim's landing point.
    float distance = 0.0f; ///< Downward for a drop, sideways for a pounce.
    float height = 0.0f;
    float drop = 0.0f;

    // Area kills and ledge takedowns take a victim inside a box in the attacker's frame.
    Vect2 offset;
    Vect2 size;
    bool facingMe = false;
    bool facingAway = false;
};

/// An item type's "stealth" table.
struct sStealthAttributes
{
    void Load(const LuaObject& table);
    /// The name matters only for ground and area kills. Null when there is no such entry.
    const sStealthKillKind* FindKill(KillKind kind, cHashedString name) const;

    bool canHide = false;
    bool canStealthKill = false;
    cResourceHandle killTargetEffect;
    cResourceHandle takedownEffect;
    cResourceHandle killTargetPeg;
    Colour32 shadowColour{255, 255, 255, 255}; ///< Of the ghost left where the item was last seen.

    sStealthKillKind dropKill;
    sStealthKillKind pounceKill;
    sStealthKillKind takedown;
    sStealthKillKind ledgeTakedown;
    std::map<cHashedString, sStealthKillKind> groundKills;
    std::map<cHashedString, sStealthKillKind> areaKills;
};

} // namespace Sim
