#pragma once

#include "util/AABB.h"
#include "util/Vect2.h"

namespace Sim
{

/// A rectangle given by the corner with the smallest coordinates and a size.
struct sViewRect
{
    Vect2 Centre() const { return origin + size * 0.5f; }
    AABB Bounds() const { return AABB{origin, origin + size}; }

    Vect2 origin{};
    Vect2 size{};
};

} // namespace Sim
