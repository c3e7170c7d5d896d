#include "sim/ai/PathingCapabilities.h"

#include "util/LuaObject.h"

void sPathingCapabilities::Load(const LuaObject& lua)
{
    lua.Get("canuseoneway", canUseOneWay);
    lua.Get("canusevents", canUseVents);
    lua.Get("canuseladders", canUseLadders);
    lua.Get("canclimbwall", canClimbWall);
    lua.Get("canclimbceiling", canClimbCeiling);
    lua.Get("canuseswingpoints", canUseSwingPoints);
    lua.Get("waitforswingpoints", waitForSwingPoints);
    lua.Get("canusedoorways", canUseDoorways);
    lua.Get("maxfalldist", maxFallDistance);
    lua.Get("maxjumpspeed", maxJumpSpeed);
    lua.Get("maxhopoverwallheight", maxHopOverWallHeight);
    lua.Get("stopdistance", stopDistance);
    lua.Get("runningstopdistance", runningStopDistance);
}
