#pragma once

#include "sim/core/GameItemState.h"
#include "sim/core/ResourceHandle.h"
#include "sim/stategraph/Condition.h"
#include "util/TagSet.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Sim
{

enum class TargetMode : std::int32_t
{
    None = 0,
    Line = 1,
    Arc = 2,
    Area = 3, ///< Around the thrower.
};

/// How one consumable is aimed and thrown.
struct sProjectileEntry
{
    cHashedString consumable;
    TargetMode targetMode = TargetMode::None;
    cResourceHandle projectile;
    bool ignoresOneWays = false; ///< From the physics of `projectile`, like `gravityMultiplier`.
    float gravityMultiplier = 1.0f;
    cHashedString state; ///< That the thrown item starts in.
    DrawLayer layer = DrawLayer::Middle;
    bool throwSelf = false;
    float speed = 0.0f;
    cTagSet tags;
    cTagSet effectTags;

    float aimDistance = 0.0f;
    float defaultAim = 0.0f;
    float defaultWallAim = 0.0f;
    bool noDefaultAim = false;
    bool alwaysAiming = false;
    bool mustPeek = false; ///< Passes a vent only while the thrower looks through it.

    std::int32_t maxTargets = 0;
    bool canTagItems = false;
    bool canTagCollision = false;
    bool canTagSwingPoints = false;
    bool tracked = false; ///< Throwing it again triggers the one in the level.
    bool onlyTrackTagged = false;

    float areaRadius = 0.0f;
    float areaDefaultRadius = 0.0f; ///< At which the ring effect has scale 1.
    cResourceHandle areaTargetEffect;
    cResourceHandle areaRingEffect;
    cResourceHandle areaTargetPeg;
    cTagSet areaTargetRequireTags;
};

/// The burst when a tag is made, and the mark that stays on the target.
struct sTagEffects
{
    cResourceHandle start;
    cResourceHandle follow;
};

struct sSwingPointAimingTags
{
    ConditionHandle condition;
    cTagSet tags;
};

/// The "targeting" table of an item type.
struct sTargetingAttributes
{
    bool Load(const LuaObject& lua);
    /// False when the entry's "projectile" cannot be loaded.
    static bool LoadProjectile(const LuaObject& lua, sProjectileEntry& entry);
    const sProjectileEntry* FindProjectile(cHashedString consumable) const;

    cResourceHandle grenadeAimingEffect;
    cResourceHandle grenadeAimingEndEffect;
    sTagEffects groundTag;
    sTagEffects itemTag;
    sTagEffects swingPointTag;
    cResourceHandle taggableItemEffect;
    cResourceHandle taggableSwingPointEffect;
    cResourceHandle targetedSwingPointEffect;
    cResourceHandle targetedItemPeg;
    std::vector<sSwingPointAimingTags> swingPointAimingTags;

    cHashedString aimingUnlock;
    float aimingSimSpeed = 0.0f;
    float aimingSlowDownTime = 0.0f;
    float aimingSpeedUpTime = 0.0f;
    float aimingEnergyDrain = 0.0f;
    float throwEnergyUse = 0.0f;

    float aimingSnapDistance = 0.0f;
    float autoAimSnapDistance = 0.0f;
    float segmentTagDistance = 0.0f;
    float perchPointIgnoreDistance = 0.0f;
    float oneWayIgnoreDistance = 0.0f;

    std::map<cHashedString, sProjectileEntry> projectiles;
};

} // namespace Sim
