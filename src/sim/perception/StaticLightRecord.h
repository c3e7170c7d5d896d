#pragma once

#include "sim/output/LightVertex.h"
#include "util/AABB.h"
#include "util/HashedString.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// A lit area that was worked out when the level was built.
struct sStaticLightRecord
{
    cHashedString key;
    AABB bounds;                         ///< Of the vertices.
    std::vector<sLightVertex> triangles; ///< Three vertices each.
    std::uint32_t renderHandle = 0;
};

} // namespace Sim
