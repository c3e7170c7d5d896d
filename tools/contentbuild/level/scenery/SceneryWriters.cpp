#include "contentbuild/level/scenery/SceneryWriters.h"

#include "util/BinaryWriter.h"

namespace ContentBuild
{
namespace
{

template <class List>
void PutList(BinaryWriter& writer, const List& list);

/// Numbers, and records of numbers, as they lie in memory.
template <class... Value>
void PutPlain(BinaryWriter& writer, const Value&... values)
{
    (writer.Write(values), ...);
}

void Put(BinaryWriter& writer, Vect2 point)
{
    writer.WriteVect2(point);
}

void Put(BinaryWriter& writer, const Sim::sTileBin& bin)
{
    writer.WriteString(bin.path);
    PutPlain(writer, bin.id, bin.x, bin.y);
}

void Put(BinaryWriter& writer, const Sim::sTile& tile)
{
    PutPlain(writer, tile.position, tile.bin, tile.mainKey, tile.prepassKey);
}

void Put(BinaryWriter& writer, const Sim::sTileRow& row)
{
    writer.WriteF32(row.y);
    PutList(writer, row.tiles);
}

void Put(BinaryWriter& writer, const Sim::sChunk& chunk)
{
    PutList(writer, chunk.rows);
    PutPlain(writer, chunk.tileSize, chunk.layerNumber);
}

void Put(BinaryWriter& writer, const Sim::sTileDefinition& tile)
{
    Put(writer, tile.chunk);
    PutPlain(writer, tile.rightEdge, tile.leftEdge, tile.topEdge, tile.bottomEdge, tile.weight);
}

void Put(BinaryWriter& writer, const Sim::sLevelLayer& layer)
{
    PutPlain(writer, layer.size, layer.id, layer.tint, layer.parallax, layer.kind, layer.uniformScale, layer.palette);
    Put(writer, layer.chunk);
    PutList(writer, layer.tileSet);
    PutPlain(writer, layer.tilingMode, layer.cellSize, layer.startTile);
}

void Put(BinaryWriter& writer, const Sim::sPalette& palette)
{
    writer.Write(palette.name);
    for (const std::string& path : palette.paths)
        writer.WriteString(path);
}

void Put(BinaryWriter& writer, const PropertyRegion::ValueTable::value_type& entry)
{
    PutPlain(writer, entry.first, PropertyRegion::kNumberType, entry.second);
}

void Put(BinaryWriter& writer, const PropertyRegion::Region& region)
{
    PutPlain(writer, region.kind, region.minX, region.maxY, region.maxX, region.minY);
    if (region.kind == PropertyRegion::Kind::LerpGroupRegion)
        PutList(writer, region.children);
    for (const PropertyRegion::ValueTable& table : region.tables)
        PutList(writer, table);
}

void Put(BinaryWriter& writer, const Sim::sLightVertex& vertex)
{
    writer.WriteVect2(vertex.position);
    writer.WriteColour32(vertex.colour);
}

template <class List>
void PutList(BinaryWriter& writer, const List& list)
{
    writer.WriteCount(list.size());
    for (const auto& element : list)
        Put(writer, element);
}

} // namespace

std::vector<std::uint8_t> WriteSceneryFile(const Sim::sLevelScenery& scenery,
                                           std::span<const PropertyRegion::Region> regions)
{
    BinaryWriter writer;
    writer.WriteMagic(Sim::sLevelScenery::kMagic);
    writer.WriteU32(Sim::sLevelScenery::kVersion);
    PutList(writer, scenery.bins);
    PutList(writer, scenery.layers);
    PutList(writer, scenery.palettes);
    PutList(writer, regions);

    writer.WriteCount(scenery.lightPools.size());
    for (const Sim::sVertexRun& pool : scenery.lightPools)
        PutList(writer, std::span(scenery.lightVertices).subspan(pool.first, pool.count));
    writer.WriteCount(scenery.staticLightShapes.size());
    for (const Sim::sStaticLightShape& shape : scenery.staticLightShapes)
    {
        writer.Write(shape.key);
        PutList(writer, std::span(scenery.shapeVertices).subspan(shape.run.first, shape.run.count));
    }
    return writer.TakeBytes();
}

std::vector<std::uint8_t> WriteVertexFile(std::span<const sTileGeometry> records)
{
    BinaryWriter writer;
    writer.WriteMagic(Sim::sLevelVertices::kMagic);
    writer.WriteU16(Sim::sLevelVertices::kVersion);
    writer.WriteCount(records.size());
    for (const sTileGeometry& record : records)
        PutPlain(writer, record.key, std::uint32_t(record.main.size()), std::uint32_t(record.prepass.size()));
    for (const sTileGeometry& record : records)
        for (const std::vector<Sim::sTileVertex>* part : {&record.main, &record.prepass})
            for (const Sim::sTileVertex& vertex : *part)
                writer.Write(vertex);
    return writer.TakeBytes();
}

} // namespace ContentBuild
