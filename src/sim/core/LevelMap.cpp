#include "sim/core/LevelMap.h"

#include "sim/core/LevelFile.h"
#include "util/BinaryReader.h"

namespace Sim
{

AABB MapTri::GetBounds() const
{
    AABB bounds = AABB::FromPoints(corners[0], corners[1]);
    bounds.Extend(corners[2]);
    return bounds;
}

bool LevelMap::Read(BinaryReader& reader)
{
    ExpectLevelHeader(reader, kMagic, kVersion);
    std::vector<Vect2> vertices(reader.ReadCount(sizeof(Vect2)));
    AABB bounds;
    for (Vect2& vertex : vertices)
        bounds.Extend(vertex = ReadLevelPoint(reader));
    const auto readVertex = [&] {
        const std::uint32_t index = reader.ReadIndex(vertices.size());
        return reader.Ok() ? vertices[index] : Vect2{};
    };

    LevelMap map;
    map.triangles.resize(reader.ReadCount(3 * sizeof(std::uint32_t)));
    for (MapTri& triangle : map.triangles)
        triangle.corners = {readVertex(), readVertex(), readVertex()};
    map.segments.resize(reader.ReadCount(2 * sizeof(std::uint32_t)));
    for (std::int32_t serial = 0; MapSeg & segment : map.segments)
        segment = {readVertex(), readVertex(), serial++};
    if (reader.Failed())
        return false;

    map.extent = vertices.empty() ? Vect2{} : bounds.max;
    map.triangleIndex = QuadTreeNode<MapTri>::Build(map.triangles);
    map.segmentIndex = QuadTreeNode<MapSeg>::Build(map.segments);
    *this = std::move(map);
    return true;
}

} // namespace Sim
