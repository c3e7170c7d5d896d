#pragma once

#include "sim/core/ItemId.h"
#include "sim/scripting/SimRegion.h"
#include "util/TagSet.h"

#include <cstddef>

class LuaObject;

namespace Sim
{

/// A part of the level that acts on the items in it: a fixed region, or a trace of circles left behind by an item.
struct sAreaEffectDef
{
    void Load(const LuaObject& lua);

    cTagSet tags; ///< Scripts address the effect by them, and its damage carries them.
    SimRegion region;
    bool dynamic = false;    ///< Placed on an item, and lasts for `timeToLive`.
    float timeToLive = 0.0f; ///< Also the life of each trace point.

    bool trace = false;
    float radius = 0.0f;
    Vect2 offset;
    std::size_t traceSize = 1;

    bool applyToMob = false;
    bool applyToProp = false;
    bool applyToPlayer = false;
    bool fatal = false;
    float healthRate = 0.0f;
    cHashedString enterEvent;
    cHashedString exitEvent;
    cHashedString killEvent;

    // Set by whoever adds the effect.
    ItemId followedId = kNoItem; ///< Leaves the trace, and is blamed for the damage.
    bool tracing = false;
};

} // namespace Sim
