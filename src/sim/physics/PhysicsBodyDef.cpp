#include "sim/physics/PhysicsBodyDef.h"

#include "util/LuaObject.h"

namespace Sim
{

void sPhysicsBodyDef::Load(const LuaObject& table)
{
    table.Get("fixed", fixed);
    table.Get("collides", collides);
    table.Get("ignorebounds", ignoreBounds);
    table.Get("ignoreonewayplatforms", ignoreOneWayPlatforms);
    table.Get("ignorevents", ignoreVents);
    table.Get("followsbrush", followsBrush);
    table.Get("radius", radius);
    table.Get("pushradius", pushRadius);
    table.Get("groundfriction", groundFriction);
    table.Get("ledgewatchdistance", ledgeWatchDistance);
    table.Get("bouncespeedthresh", bounceSpeedThreshold);
    table.Get("groundbouncepercent", groundBounceFraction);
    table.Get("groundbouncelateralpercent", lateralBounceFraction);
    table.Get("scale", scale);
    table.Get("mass", mass);
    table.Get("height", height);
    table.Get("gravitymultiplier", gravityMultiplier);
    table.Get("dragcoefficient", dragCoefficient);
    table.Get("soundfilter", soundFilter);
    table.Get("sounddistance", soundDistance);
    table.Get("maxsounddistance", maxSoundDistance);

    if (const cHashedString symbol = table.GetHash("heightsymbol"))
        heightSymbol = symbol;
    if (const cHashedString name = table.GetHash("pathing"))
        pathing = name == "navigate"_hash ? Pathing::Navigate : name == "block"_hash ? Pathing::Block : Pathing::None;
}

} // namespace Sim
