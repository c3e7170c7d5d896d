#include "sim/combat/HitParams.h"

#include "util/LuaObject.h"
#include "util/Math.h"

namespace Sim
{

bool sHitParams::Load(const LuaObject& lua, const char* key)
{
    const LuaObject hit = lua.Table(key);
    if (!hit)
        return false;

    hit.Get("damage", damage);
    hit.Get("staminadrain", staminaDrain);
    hit.Get("freezetime", freezeTime);
    hit.Get("selffreezetime", selfFreezeTime);
    hit.Get("tags", tags);
    hit.Get("harmless", harmless);
    hit.Get("nocombo", noCombo);

    hit.Get("knockbackspeed", knockbackSpeed);
    hit.Get("knockbackangle", knockbackAngle);
    hit.Get("knockbackspeednoise", knockbackSpeedNoise);
    hit.Get("knockbackanglenoise", knockbackAngleNoise);
    hit.Get("knockbackgroundspeed", knockbackGroundSpeed);

    hit.Get("nullifies", nullifies);
    hit.Get("nullall", nullAll);

    hit.Get("unnoticeable", unnoticeable);
    hit.Get("createinterest", createInterest);
    hit.Get("interestsource", interestSource);
    hit.Get("interestpriority", interestPriority);

    hit.Get("setdistance", setDistance);
    hit.Get("targetdistance", targetDistance);
    hit.Get("targetdistancetime", targetDistanceTime);
    hit.Get("targetdistancepushonly", targetDistancePushOnly);
    return true;
}

bool sHitParams::HasGroundKnockback() const
{
    return !Math::IsNearZero(knockbackGroundSpeed);
}

} // namespace Sim
