#pragma once

#include "util/Vect2.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class BinaryReader;

namespace Sim
{

struct sTileVertex
{
    Vect2 position;
    Vect2 uv;
};

/// A run of vertices, three for each triangle.
struct sVertexRun
{
    bool operator==(const sVertexRun&) const = default;

    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct sTileRange
{
    sVertexRun main;    ///< All of a tile that shows.
    sVertexRun prepass; ///< Its opaque parts.
};

/// The geometry of all the tiles of a level. The renderer uploads it when it first draws the level.
struct sLevelVertices
{
    static constexpr std::string_view kMagic{"VBS\0", 4};
    static constexpr std::uint16_t kVersion = 1;

    /// A file that is missing or rejected leaves the level without tile geometry.
    void LoadLevelVertexBuffer(const std::string& path);
    /// False, and empty, for a rejected file. The reader has a reason unless the file is merely of a later version.
    bool Read(BinaryReader& reader);

    /// Empty for an unknown key.
    sTileRange FindRange(std::uint32_t key) const;

    std::map<std::uint32_t, sTileRange> ranges;
    std::vector<sTileVertex> vertices;
};

} // namespace Sim
