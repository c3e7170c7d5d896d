#pragma once

#include "sim/output/LightVertex.h"

#include <span>
#include <vector>

namespace ContentBuild
{

class cSolidUnion;
struct sLevelEdge;
struct sStaticLightShape;

/// The triangles that show a static light: the open part of its shape, and a fringe that fades out round that.
std::vector<Sim::sLightVertex> MakeLightPool(const sStaticLightShape& light, const cSolidUnion& solids,
                                             std::span<const sLevelEdge> solidOutline);

} // namespace ContentBuild
