#pragma once

#include "contentbuild/level/TriangleMesh.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Sim
{
struct sLevelFile;
}

namespace ContentBuild
{

/// The bytes of a ".slev" file.
std::vector<std::uint8_t> WriteLevelFile(const Sim::sLevelFile& file);

/// The bytes of a ".mmsh" file.
std::vector<std::uint8_t> WriteMapFile(std::span<const Triangle> triangles, std::span<const sLevelEdge> outline);

} // namespace ContentBuild
