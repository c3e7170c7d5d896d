#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/ProjectileComponent.h"
#include "sim/movement/SwingingComponent.h"
#include "sim/movement/UsableAttributes.h"
#include "util/LuaObject.h"

namespace Sim
{

void sAcrobaticsAttributes::Load(const LuaObject& lua)
{
    lua.Get("canshimmyvert", canShimmyVertical);
    lua.Get("canshimmyhoriz", canShimmyHorizontal);
    lua.Get("shimmyoffset", shimmyOffset);
    lua.Get("laddergraboffset", ladderGrabOffset);
    lua.Get("shimmygraboffset", shimmyGrabOffset);
    lua.Get("shimmynode", shimmyNode);
    // A ladder condition that does not load is left out: ladders are then taken without one.
    if (!LoadOptionalCondition(shimmyCondition, lua, "shimmycondition"))
        shimmyCondition.reset();
    lua.Get("canzipline", canZipLine);
    lua.Get("ziplinespeed", zipLineSpeed);

    lua.Get("canswing", canSwing);
    lua.Get("swingoffset", swingOffset);
    lua.Get("swingnode", swingNode);
    lua.Get("swinggrabradius", swingGrabRadius);
    lua.Get("mindangledist", minDangleDistance);
    lua.Get("maxdangledist", maxDangleDistance);

    grappleRopeEffect.Load(ResourceKind::Effect, lua, "grappleropeeffect");
    lua.Get("grappleropebone", grappleRopeBone);
    lua.Get("swingropeoffset", swingRopeOffset);
}

void sSwingingAttributes::Load(const LuaObject& lua)
{
    lua.Get("mindistance", minDistance);
    lua.Get("maxdistance", maxDistance);
    lua.Get("damping", damping);
    lua.Get("maxswingspeed", maxSwingSpeed);
    lua.Get("groundpushspeed", groundPushSpeed);
    lua.Get("groundtag", groundTag);
    lua.Get("offset", offset);
}

void sProjectileAttributes::Load(const LuaObject& lua)
{
    lua.Get("collidedistance", collideDistance);
    lua.Get("releaseoncollide", releaseOnCollide);
    lua.Get("pullparentoncollide", pullParentOnCollide);
    lua.Get("pullparentaccel", pullParentAcceleration);
}

void sGrappleAttributes::Load(const LuaObject& lua)
{
    lua.Get("grapplenode", grappleNode);
    lua.Get("buildname", buildName);
    lua.Get("canbegrappled", canBeGrappled);
}

void sUsableAttributes::Load(const LuaObject& lua)
{
    lua.Get("canbeused", canBeUsed);
    lua.Get("canbeuser", canBeUser);
    lua.Get("mustbefacing", mustBeFacing);
    lua.Get("mustbesameplatform", mustBeSamePlatform);
    lua.Get("ignoreoneways", ignoreOneWays);
    lua.Get("usedistance", useDistance);
    lua.Get("hidingspotswitchdistance", hidingSpotSwitchDistance);

    pegEffect.Load(ResourceKind::PegEffect, lua, "usablepegeffect");
    effect.Load(ResourceKind::Effect, lua, "usableeffect");
    lua.Get("hasmouseover", hasMouseOver);
    if (hasMouseOver)
        mouseOverEffect.Load(ResourceKind::Effect, lua, "usableeffectmouseover");
    lua.Get("usableeffectoffset", effectOffset);

    lua.Get("tetheruser", tetherUser);
    lua.Get("tetherdistance", tetherDistance);

    lua.Get("movebyincrement", moveByIncrement);
    lua.Get("moveincrement", increment.length);
    lua.Get("incrementslowdist", increment.slowDistance);
    lua.Get("incrementslowrepeat", increment.slowRepeat);
    lua.Get("incrementslowamount", increment.slowAmount);
}

} // namespace Sim
