#pragma once

#include "util/AABB.h"
#include "util/HashedString.h"

class BinaryReader;

/// A widget's look: the "widget" animation of a canim, with its bounds. It holds a reference to the canim.
struct AnimContainer
{
    AnimContainer() = default;
    AnimContainer(const AnimContainer&) = delete;
    AnimContainer& operator=(const AnimContainer&) = delete;
    ~AnimContainer() { Release(); }

    /// Reads the canim's name and loads it. A canim that fails to load, or has no "widget" animation, is logged
    /// and leaves the container without a look; only a damaged file is a failure.
    bool LoadBinary(BinaryReader& reader);
    void Release();

    AABB box;            ///< Of the "widget" animation's frame.
    cHashedString canim; ///< The canim's resource id; none without a look.
    cHashedString table; ///< The key of its animation table.
    bool found = false;  ///< The canim has its "widget" animation.
};
