#pragma once

#include "contentbuild/level/Solids.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace ContentBuild
{

using Triangle = std::array<Vect2, 3>;
/// For each triangle, the indices of those that can be reached from it.
using TriangleLinks = std::vector<std::vector<std::int32_t>>;

/// Covers an area with counter-clockwise triangles, none of which crosses a line of a grid of `cellSize`. The area
/// is the part of `bounds` for which `contains` holds; `borders` must hold every edge across which that changes.
std::vector<Triangle> Triangulate(const AABB& bounds, double cellSize, std::span<const sLevelEdge> borders,
                                  const std::function<bool(sPoint)>& contains);

/// Links, both ways, the triangles that share a stretch of edge. Touching at a point is not enough.
TriangleLinks LinkAdjacentTriangles(std::span<const Triangle> triangles);

} // namespace ContentBuild
