#pragma once

#include "sim/core/LevelLayer.h"
#include "sim/core/PropertyRegion.h"
#include "sim/output/LightVertex.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Rendering
{
struct VirtualTexture;
}

namespace Sim
{

inline constexpr std::string_view kSceneryFileName = "level.vlev";
inline constexpr std::string_view kVertexBufferFileName = "vertex_buffers";

/// Every tile's texture is a DXT5 square of this many pixels.
inline constexpr int kTileTextureSize = 256;

/// The texture of one tile, or of several that look alike.
struct sTileBin
{
    std::string path;
    std::uint32_t id = 0; ///< From 1.
    std::int32_t x = 0;
    std::int32_t y = 0;
};

enum class PaletteKind : std::uint8_t
{
    Lit,
    Dark,
};

/// How colours look in the light and in the dark. A texture's four pixels are what black, red, green and blue become.
struct sPalette
{
    cHashedString name;
    std::array<std::string, 2> paths; ///< By kind; empty where colours stay as they are.
    std::array<std::shared_ptr<const Rendering::VirtualTexture>, 2> textures = {};
};

/// An area of the fog of war that the PEG effects of one key paint.
struct sStaticLightShape
{
    cHashedString key;
    sVertexRun run;
};

/// The contents of a ".vlev" file: all of a level that is only there to be seen.
struct sLevelScenery
{
    static constexpr std::string_view kMagic = "VLEV";
    static constexpr std::uint32_t kVersion = 1;
    /// The most cells that a generated layer may show at once.
    static constexpr float kMaxCells = 65536.0f;

    /// On failure the reader has the reason.
    bool Read(BinaryReader& reader);
    /// Loads the tiles' geometry from the level's folder, and the palettes.
    void LoadResources(const std::string& folder);

    const sLevelLayer* FindLayer(std::int32_t id) const;
    /// Null when there is no such palette, or it leaves the colours alone.
    const Rendering::VirtualTexture* FindPaletteTexture(cHashedString palette, PaletteKind kind) const;

    std::vector<sTileBin> bins;
    std::vector<sLevelLayer> layers; ///< From back to front.
    sLevelVertices tileVertices;
    std::vector<sPalette> palettes;
    PropertyRegion::cRegionMap regions;

    std::vector<sLightVertex> lightVertices;
    std::vector<sVertexRun> lightPools; ///< What the static lights look like, by their render handles.
    std::vector<Vect2> shapeVertices;
    std::vector<sStaticLightShape> staticLightShapes;
};

} // namespace Sim
