#pragma once

#include "util/AABB.h"
#include "util/QuadTreeNode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class BinaryReader;

namespace Sim
{

struct MapTri
{
    std::array<Vect2, 3> corners;

    AABB GetBounds() const;
};

struct MapSeg
{
    Vect2 start;
    Vect2 end;
    std::int32_t serial = 0; ///< Its position in the file.

    AABB GetBounds() const { return AABB::FromPoints(start, end); }
};

/// What the map screen draws: the level's open space as triangles, and its outline.
struct LevelMap
{
    static constexpr std::string_view kMagic = "MMSH";
    static constexpr std::uint32_t kVersion = 1;

    /// Replaces the map with that of a ".mmsh" file. A bad file leaves it as it was.
    bool Read(BinaryReader& reader);

    std::vector<MapTri> triangles;
    std::vector<MapSeg> segments;
    Vect2 extent; ///< The largest vertex x and y.
    /// Null when there is nothing to index.
    std::unique_ptr<QuadTreeNode<MapTri>> triangleIndex;
    std::unique_ptr<QuadTreeNode<MapSeg>> segmentIndex;
};

} // namespace Sim
