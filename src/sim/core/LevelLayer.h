#pragma once

#include "sim/core/LevelVertices.h"
#include "util/Colour.h"
#include "util/HashedString.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// One square of a layer's picture.
struct sTile
{
    Vect2 position;        ///< Of its bottom left corner, in its chunk.
    std::uint32_t bin = 0; ///< Its texture, among the scenery's bins.
    /// Two keys of the level's vertices, so that the opaque parts of neighbours can lie together and be drawn at once.
    std::uint32_t mainKey = 0;
    std::uint32_t prepassKey = 0;
    sTileRange range = {}; ///< What the keys lead to.
};

struct sTileRow
{
    float y = 0.0f;
    std::vector<sTile> tiles; ///< From left to right.
};

/// A picture, cut into tiles. Where it is clear there are none.
struct sChunk
{
    std::vector<sTileRow> rows; ///< From the bottom up.
    Vect2 tileSize;
    std::int32_t layerNumber = 0; ///< Spreads its tiles over the buckets of the texture pool.
};

/// One cell of a generated layer. Two cells fit where their edges have the same id; 0 fits nothing.
struct sTileDefinition
{
    sChunk chunk;
    std::uint32_t rightEdge = 0;
    std::uint32_t leftEdge = 0;
    std::uint32_t topEdge = 0;
    std::uint32_t bottomEdge = 0;
    std::int32_t weight = 0;
};

/// Any other value tiles both ways.
enum class TilingMode : std::int32_t
{
    Horizontal = 0,
    Vertical = 1,
    Both = 2,
};

/// How a layer is laid over what is behind it. The values are the renderer's blend modes.
enum class LayerKind : std::uint32_t
{
    Opaque,
    Alpha,
    Premultiplied,
    Additive,
    Multiply,
    Overlay,
};

/// One plane of a level's scenery.
struct sLevelLayer
{
    Vect2 size;
    std::int32_t id = 0; ///< Also its depth order: 0 is the last layer behind the characters.
    Colour tint = kWhite;
    float parallax = 0.0f; ///< How far it reaches past each side of the world; below 0 in the foreground.
    LayerKind kind = LayerKind::Alpha;
    bool uniformScale = false;
    cHashedString palette; ///< Without one, light does not change it.

    sChunk chunk; ///< All of the layer, unless it has a tile set.

    std::vector<sTileDefinition> tileSet;
    TilingMode tilingMode = TilingMode::Both;
    Vect2 cellSize;
    std::int32_t startTile = 0;
};

} // namespace Sim
