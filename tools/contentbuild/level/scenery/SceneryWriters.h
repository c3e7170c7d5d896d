#pragma once

#include "contentbuild/level/scenery/TileCutter.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ContentBuild
{

/// The bytes of a ".vlev" file. The regions stand in for those of `scenery`.
std::vector<std::uint8_t> WriteSceneryFile(const Sim::sLevelScenery& scenery,
                                           std::span<const PropertyRegion::Region> regions);

/// The bytes of a "vertex_buffers" file.
std::vector<std::uint8_t> WriteVertexFile(std::span<const sTileGeometry> records);

} // namespace ContentBuild
