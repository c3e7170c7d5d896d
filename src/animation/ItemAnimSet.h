#pragma once

#include "util/HashedString.h"

namespace Animation
{

class cAnimation;

/// The animation that an item type shows unless its "animnode" names another.
inline constexpr cHashedString kDefaultRootNode = "character"_hash;

/// Where the symbols of one item, packet or material are looked up.
struct sItemAnimSet
{
    cHashedString lookupKey;     ///< The item type's lookup table.
    cHashedString fallbackCanim; ///< The current skin.
    cHashedString overrideName;  ///< One symbol that comes from `overrideCanim` alone.
    cHashedString overrideCanim;
    cHashedString hdrSymbol; ///< The symbol that is drawn with the two amounts below.
    float toWhite = 0.0f;
    float bloom = 0.0f;
};

/// Only the lookup table heeds the label. Null when the set has no such animation.
const cAnimation* FindItemAnimation(const sItemAnimSet& set, cHashedString name, cHashedString label = {});

} // namespace Animation
