#include "sim/core/LevelScenery.h"

#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "sim/core/LevelFile.h"
#include "util/BinaryReader.h"
#include "util/Path.h"
#include "util/ResourceReference.h"

#include <algorithm>

namespace Sim
{
namespace
{

/// Any level may ask for this palette. Its dark texture is an image of the global bank.
constexpr cHashedString kBlackenPalette = "blacken_palette_category"_hash;
constexpr cHashedString kBlackenImage = "blacken_palette_unlit"_hash;

sTileBin ReadBin(BinaryReader& reader)
{
    sTileBin bin{reader.ReadString(), reader.ReadU32(), reader.ReadI32(), reader.ReadI32()};
    if (bin.id == 0)
        reader.Fail("a tile has no id");
    return bin;
}

sTileRow ReadRow(BinaryReader& reader, std::size_t binCount)
{
    const auto readTile = [&](BinaryReader&) {
        return sTile{reader.ReadFiniteVect2(), reader.ReadIndex(binCount), reader.ReadU32(), reader.ReadU32()};
    };
    sTileRow row{reader.ReadFiniteF32(), ReadLevelList(reader, readTile)};
    if (!std::ranges::is_sorted(row.tiles, {}, [](const sTile& tile) { return tile.position.x; }))
        reader.Fail("tiles are out of order");
    return row;
}

sChunk ReadChunk(BinaryReader& reader, std::size_t binCount)
{
    sChunk chunk{ReadLevelList(reader, [&](BinaryReader&) { return ReadRow(reader, binCount); }),
                 reader.ReadFiniteVect2(), reader.ReadI32()};
    if (!std::ranges::is_sorted(chunk.rows, {}, &sTileRow::y))
        reader.Fail("rows of tiles are out of order");
    return chunk;
}

void ReadTileSet(BinaryReader& reader, std::size_t binCount, sLevelLayer& layer)
{
    layer.tileSet = ReadLevelList(reader, [&](BinaryReader&) {
        return sTileDefinition{ReadChunk(reader, binCount),
                               reader.ReadU32(),
                               reader.ReadU32(),
                               reader.ReadU32(),
                               reader.ReadU32(),
                               reader.ReadI32()};
    });
    layer.tilingMode = reader.Read<TilingMode>();
    layer.cellSize = reader.ReadFiniteVect2();
    layer.startTile = reader.ReadI32();
    if (layer.tileSet.empty())
        return;

    const auto cellsAlong = [](float side, float cell) { return std::abs(side) / cell + 2.0f; };
    if (!(layer.cellSize.x > 0.0f && layer.cellSize.y > 0.0f))
        reader.Fail("a tile set's cells have no size");
    else if (cellsAlong(layer.size.x, layer.cellSize.x) * cellsAlong(layer.size.y, layer.cellSize.y) >
             sLevelScenery::kMaxCells)
        reader.Fail("a tile set's cells are too small");
}

sLevelLayer ReadLayer(BinaryReader& reader, std::size_t binCount)
{
    sLevelLayer layer;
    layer.size = reader.ReadFiniteVect2();
    layer.id = reader.ReadI32();
    layer.tint = {reader.ReadFiniteF32(), reader.ReadFiniteF32(), reader.ReadFiniteF32(), reader.ReadFiniteF32()};
    layer.parallax = reader.ReadFiniteF32();
    layer.kind = LayerKind(reader.ReadIndex(std::size_t(LayerKind::Overlay) + 1));
    layer.uniformScale = reader.ReadBool();
    layer.palette = cHashedString{reader.ReadU32()};
    layer.chunk = ReadChunk(reader, binCount);
    ReadTileSet(reader, binCount, layer);
    return layer;
}

sPalette ReadPalette(BinaryReader& reader)
{
    return {cHashedString{reader.ReadU32()}, {reader.ReadString(), reader.ReadString()}};
}

sLightVertex ReadLightVertex(BinaryReader& reader)
{
    sLightVertex vertex;
    vertex.position = ReadLevelPoint(reader);
    vertex.colour = reader.ReadColour32();
    return vertex;
}

/// Appends a list of triangle corners.
template <class Vertex>
sVertexRun ReadRun(BinaryReader& reader, std::vector<Vertex>& vertices, Vertex (*readVertex)(BinaryReader&))
{
    const std::vector<Vertex> added = ReadLevelList(reader, readVertex);
    const sVertexRun run{std::uint32_t(vertices.size()), std::uint32_t(added.size())};
    vertices.insert(vertices.end(), added.begin(), added.end());
    return run;
}

void ResolveRanges(sChunk& chunk, const sLevelVertices& vertices)
{
    for (sTileRow& row : chunk.rows)
        for (sTile& tile : row.tiles)
            tile.range = {vertices.FindRange(tile.mainKey).main, vertices.FindRange(tile.prepassKey).prepass};
}

} // namespace

bool sLevelScenery::Read(BinaryReader& reader)
{
    ExpectLevelHeader(reader, kMagic, kVersion);
    bins = ReadLevelList(reader, ReadBin);
    layers = ReadLevelList(reader, [&](BinaryReader&) { return ReadLayer(reader, bins.size()); });
    palettes = ReadLevelList(reader, ReadPalette);
    regions.Read(reader);
    lightPools = ReadLevelList(reader, [&](BinaryReader&) { return ReadRun(reader, lightVertices, ReadLightVertex); });
    staticLightShapes = ReadLevelList(reader, [&](BinaryReader&) {
        return sStaticLightShape{cHashedString{reader.ReadU32()}, ReadRun(reader, shapeVertices, ReadLevelPoint)};
    });
    return reader.AtEnd() ? reader.Ok() : reader.Fail("data past the end");
}

void sLevelScenery::LoadResources(const std::string& folder)
{
    tileVertices.LoadLevelVertexBuffer(Util::MakePath(folder, kVertexBufferFileName));
    for (sLevelLayer& layer : layers)
    {
        ResolveRanges(layer.chunk, tileVertices);
        for (sTileDefinition& definition : layer.tileSet)
            ResolveRanges(definition.chunk, tileVertices);
    }

    for (sPalette& palette : palettes)
        for (std::size_t kind = 0; kind < palette.paths.size(); ++kind)
            if (!palette.paths[kind].empty())
                palette.textures[kind] = std::static_pointer_cast<const Rendering::VirtualTexture>(
                    ReferenceResource<Rendering::TextureManager>(palette.paths[kind]));
}

const sLevelLayer* sLevelScenery::FindLayer(std::int32_t id) const
{
    const auto found = std::ranges::find(layers, id, &sLevelLayer::id);
    return found != layers.end() ? &*found : nullptr;
}

const Rendering::VirtualTexture* sLevelScenery::FindPaletteTexture(cHashedString palette, PaletteKind kind) const
{
    if (palette == kBlackenPalette && kind == PaletteKind::Dark)
    {
        const Rendering::SubTexture* image =
            Rendering::TextureBankManager::Instance().FindSubTexture(Rendering::kGlobalBank, kBlackenImage);
        return image ? image->texture : nullptr;
    }
    const auto found = std::ranges::find(palettes, palette, &sPalette::name);
    return found != palettes.end() ? found->textures[std::size_t(kind)].get() : nullptr;
}

} // namespace Sim
