#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "util/HashedString.h"
#include "util/TagSet.h"

#include <cstdint>

class LuaObject;

namespace Sim
{

/// The keys of a table of hit parameters, as `sHitParams::Load` reads them.
inline constexpr sKeyDecl kHitParamKeys[] = {
    {"damage", KeyKind::Number},
    {"staminadrain", KeyKind::Number},
    {"freezetime", KeyKind::Number},
    {"selffreezetime", KeyKind::Number},
    {"tags", KeyKind::Names},
    {"harmless", KeyKind::Flag},
    {"nocombo", KeyKind::Flag},
    {"knockbackspeed", KeyKind::Number},
    {"knockbackangle", KeyKind::Number},
    {"knockbackspeednoise", KeyKind::Number},
    {"knockbackanglenoise", KeyKind::Number},
    {"knockbackgroundspeed", KeyKind::Number},
    {"nullifies", KeyKind::Names},
    {"nullall", KeyKind::Flag},
    {"unnoticeable", KeyKind::Flag},
    {"createinterest", KeyKind::Flag},
    {"interestsource", KeyKind::Name},
    {"interestpriority", KeyKind::Number},
    {"setdistance", KeyKind::Flag},
    {"targetdistance", KeyKind::Number},
    {"targetdistancetime", KeyKind::Number},
    {"targetdistancepushonly", KeyKind::Flag},
};

/// What one hit does to its victim. Carried by action regions, shots and stealth kills.
struct sHitParams
{
    /// Reads the sub-table `key`; false when there is none.
    bool Load(const LuaObject& lua, const char* key);

    bool HasKnockback() const { return knockbackSpeed > 0.0f; }
    bool HasGroundKnockback() const;

    float damage = 0.0f;
    float staminaDrain = 0.0f;
    float freezeTime = 0.0f;
    float selfFreezeTime = 0.0f; ///< Of the attacker.
    cTagSet tags;
    bool harmless = false;
    bool noCombo = false;

    float knockbackSpeed = 0.0f;
    float knockbackAngle = 0.0f;
    float knockbackSpeedNoise = 0.0f;
    float knockbackAngleNoise = 0.0f;
    float knockbackGroundSpeed = 0.0f;

    /// Other regions with one of these tags (or all of them) can no longer hit this region's owner.
    cTagSet nullifies;
    bool nullAll = false;

    bool unnoticeable = false;
    /// An unaware victim grows curious instead of turning on the attacker.
    bool createInterest = false;
    cHashedString interestSource;
    std::int32_t interestPriority = 0;

    /// Slides the victim to `targetDistance` from the attacker.
    bool setDistance = false;
    float targetDistance = 0.0f;
    float targetDistanceTime = 0.0f;
    bool targetDistancePushOnly = false;
};

} // namespace Sim
