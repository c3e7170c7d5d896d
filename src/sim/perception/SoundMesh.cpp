#include "sim/perception/SoundMesh.h"

#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/Geometry.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace AI
{
namespace
{

constexpr std::string_view kMagic = "SMSH";
constexpr std::uint32_t kThreeNeighboursVersion = 1;
constexpr std::uint32_t kCountedNeighboursVersion = 2;

std::vector<cSoundMeshNode> ReadTriangles(BinaryReader& reader)
{
    std::vector<cSoundMeshNode> nodes(reader.ReadCount(sizeof(cSoundMeshNode::corners)));
    std::int32_t index = 0;
    for (cSoundMeshNode& node : nodes)
    {
        node.index = index++;
        for (Vect2& corner : node.corners)
            corner = reader.ReadFiniteVect2();
    }
    return nodes;
}

std::uint32_t ReadNeighbourCount(BinaryReader& reader, std::uint32_t version)
{
    if (version == kThreeNeighboursVersion)
        return 3;
    return reader.CheckCount(std::max(reader.ReadI32(), 0), sizeof(std::int32_t));
}

void ReadLinks(BinaryReader& reader, std::uint32_t version, std::vector<cSoundMeshNode>& nodes)
{
    for (cSoundMeshNode& node : nodes)
    {
        for (std::uint32_t left = ReadNeighbourCount(reader, version); left > 0; --left)
        {
            const std::int32_t neighbour = reader.ReadI32();
            if (neighbour >= std::ssize(nodes))
                reader.Fail("sound mesh neighbour out of range");
            else if (neighbour >= 0)
                node.AddLink(nodes[neighbour]);
        }
    }
}

} // namespace

AABB cSoundMeshNode::GetBounds() const
{
    AABB bounds;
    for (const Vect2 corner : corners)
        bounds.Extend(corner);
    return bounds;
}

Vect2 cSoundMeshNode::GetCentre() const
{
    return Geometry::GetTriangleCentroid(corners[0], corners[1], corners[2]);
}

bool cSoundMeshNode::Contains(Vect2 point) const
{
    return Geometry::PointInTriangle(point, corners[0], corners[1], corners[2]);
}

bool cSoundMeshNode::FindSharedCorner(const cSoundMeshNode& other, Vect2& point) const
{
    int shared = 0;
    for (const Vect2 corner : corners)
    {
        const bool coincides = std::ranges::any_of(other.corners, [&](Vect2 c) { return !c.DiffersFrom(corner); });
        if (coincides && ++shared == 1)
            point = corner;
    }
    return shared == 1;
}

void cSoundMeshNode::AddLink(const cSoundMeshNode& target)
{
    sSoundMeshLink& link = links.emplace_back();
    link.target = &target;
    link.singleCorner = FindSharedCorner(target, link.point);
    link.cost = link.HopCost(GetCentre(), target.GetCentre());
}

const sSoundMeshLink* cSoundMeshNode::FindLink(const cSoundMeshNode& target) const
{
    const auto link = std::ranges::find(links, &target, &sSoundMeshLink::target);
    return link == links.end() ? nullptr : &*link;
}

bool cSoundMesh::Read(BinaryReader& reader)
{
    reader.ExpectMagic(kMagic);
    const std::uint32_t version = reader.ReadU32();
    if (version != kThreeNeighboursVersion && version != kCountedNeighboursVersion)
        return reader.Fail("unknown sound mesh version");

    std::vector<cSoundMeshNode> read = ReadTriangles(reader);
    ReadLinks(reader, version, read);
    if (reader.Failed())
        return false;

    nodes = std::move(read);
    index = QuadTreeNode<cSoundMeshNode>::Build(nodes);
    return true;
}

void cSoundMesh::Write(BinaryWriter& writer, std::span<const sSoundMeshTriangle> triangles)
{
    writer.WriteMagic(kMagic);
    writer.WriteU32(kCountedNeighboursVersion);
    writer.WriteCount(triangles.size());
    for (const sSoundMeshTriangle& triangle : triangles)
        writer.Write(triangle.corners);
    for (const sSoundMeshTriangle& triangle : triangles)
    {
        writer.WriteCount(triangle.neighbours.size());
        for (const std::int32_t neighbour : triangle.neighbours)
            writer.WriteI32(neighbour);
    }
}

const cSoundMeshNode* cSoundMesh::FindNode(Vect2 point) const
{
    return index ? index->FindContaining(point) : nullptr;
}

} // namespace AI
