#pragma once

#include "sim/core/ResourceHandle.h"
#include "util/Vect2.h"

#include <cstdint>

namespace Sim
{

/// How a pushed block travels in steps.
struct sMoveIncrement
{
    float length = 0.0f;
    float slowDistance = 0.0f; ///< The next slow-down lies at (position + target) times this.
    std::uint32_t slowRepeat = 0;
    float slowAmount = 0.0f;
};

/// Serves users and usables alike. A restriction set on either side holds for the pair; a usable's own
/// effects and distance win over its user's.
struct sUsableAttributes
{
    void Load(const LuaObject& lua);

    bool canBeUsed = false;
    bool canBeUser = false;
    bool mustBeFacing = false;
    bool mustBeSamePlatform = false;
    bool ignoreOneWays = false;
    float useDistance = 0.0f;
    float hidingSpotSwitchDistance = 0.0f;

    cResourceHandle pegEffect;
    cResourceHandle effect;
    cResourceHandle mouseOverEffect;
    bool hasMouseOver = true;
    Vect2 effectOffset;

    bool tetherUser = false;
    float tetherDistance = 0.0f;

    bool moveByIncrement = false;
    sMoveIncrement increment;
};

} // namespace Sim
