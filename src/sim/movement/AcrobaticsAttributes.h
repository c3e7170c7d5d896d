#pragma once

#include "sim/core/Aimer.h"
#include "sim/core/ResourceHandle.h"
#include "sim/stategraph/Condition.h"
#include "util/Vect2.h"

namespace Sim
{

/// What an item type can hold on to, and by which points of its body. Offsets are in the body's frame.
struct sAcrobaticsAttributes
{
    void Load(const LuaObject& lua);

    bool canShimmyVertical = false;
    bool canShimmyHorizontal = false;
    Vect2 shimmyOffset; ///< Rides on the held segment.
    Vect2 ladderGrabOffset;
    Vect2 shimmyGrabOffset;
    cHashedString shimmyNode;
    ConditionHandle shimmyCondition; ///< Must hold to grab a ladder.
    bool canZipLine = false;
    float zipLineSpeed = 0.0f;

    bool canSwing = false;
    Vect2 swingOffset;
    cHashedString swingNode; ///< A symbol that stands in for `swingOffset` while swinging.
    float swingGrabRadius = 0.0f;
    float minDangleDistance = 0.0f; ///< 0 for no limit.
    float maxDangleDistance = 0.0f;

    cResourceHandle grappleRopeEffect;
    sBoneRef grappleRopeBone;
    Vect2 swingRopeOffset; ///< From a swing point to the rope's end, in the world.
};

} // namespace Sim
