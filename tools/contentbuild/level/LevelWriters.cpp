#include "contentbuild/level/LevelWriters.h"

#include "sim/core/LevelFile.h"
#include "sim/core/LevelMap.h"
#include "util/BinaryWriter.h"

#include <map>

namespace ContentBuild
{
namespace
{

template <class List>
void PutList(BinaryWriter& writer, const List& list);

void Put(BinaryWriter& writer, Vect2 point)
{
    writer.WriteVect2(point);
}

void Put(BinaryWriter& writer, cHashedString name)
{
    writer.WriteU32(name.value);
}

void Put(BinaryWriter& writer, const std::vector<Vect2>& points)
{
    PutList(writer, points);
}

void Put(BinaryWriter& writer, const Sim::sLevelSegment& segment)
{
    Put(writer, segment.start);
    Put(writer, segment.end);
    PutList(writer, segment.tags);
    writer.WriteBool(segment.passable);
}

void Put(BinaryWriter& writer, const Sim::sLevelShimmyNode& node)
{
    PutList(writer, node.tags);
    Put(writer, node.start);
    Put(writer, node.end);
}

void Put(BinaryWriter& writer, const Sim::sLevelSwingPoint& point)
{
    Put(writer, point.position);
    writer.WriteBool(point.onWall);
    PutList(writer, point.tags);
}

void Put(BinaryWriter& writer, const Sim::sLevelLight& light)
{
    Put(writer, light.name);
    PutList(writer, light.corners);
}

template <class List>
void PutList(BinaryWriter& writer, const List& list)
{
    writer.WriteCount(list.size());
    for (const auto& element : list)
        Put(writer, element);
}

/// Numbers points in the order in which they are first met.
struct sVertexTable
{
    std::uint32_t IndexOf(Vect2 point)
    {
        const auto [entry, isNew] = indices.emplace(std::pair(point.x, point.y), vertices.size());
        if (isNew)
            vertices.push_back(point);
        return entry->second;
    }

    std::vector<Vect2> vertices;
    std::map<std::pair<float, float>, std::uint32_t> indices;
};

} // namespace

std::vector<std::uint8_t> WriteLevelFile(const Sim::sLevelFile& file)
{
    BinaryWriter writer;
    writer.WriteMagic(Sim::sLevelFile::kMagic);
    writer.WriteU32(Sim::sLevelFile::kVersion);
    Put(writer, file.bounds.min);
    Put(writer, file.bounds.max);
    writer.WriteI32(file.widthInCells);
    writer.WriteI32(file.heightInCells);
    PutList(writer, file.staticSegments);
    PutList(writer, file.occlusionSegments);
    PutList(writer, file.lightOcclusionSegments);
    PutList(writer, file.shimmyNodes);
    PutList(writer, file.swingPoints);
    PutList(writer, file.staticLights);
    PutList(writer, file.pointGroups);
    return writer.TakeBytes();
}

std::vector<std::uint8_t> WriteMapFile(std::span<const Triangle> triangles, std::span<const sLevelEdge> outline)
{
    sVertexTable table;
    BinaryWriter shapes;
    shapes.WriteCount(triangles.size());
    for (const Triangle& triangle : triangles)
        for (const Vect2 corner : triangle)
            shapes.WriteU32(table.IndexOf(corner));
    shapes.WriteCount(outline.size());
    for (const sLevelEdge& edge : outline)
        for (const Vect2 end : {edge.start, edge.end})
            shapes.WriteU32(table.IndexOf(end));

    BinaryWriter writer;
    writer.WriteMagic(Sim::LevelMap::kMagic);
    writer.WriteU32(Sim::LevelMap::kVersion);
    PutList(writer, table.vertices);
    writer.WriteBytes(shapes.Bytes());
    return writer.TakeBytes();
}

} // namespace ContentBuild
