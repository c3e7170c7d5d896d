#include "sim/core/LevelFile.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Path.h"
#include "util/Units.h"

#include <cmath>
#include <utility>

namespace Sim
{
namespace
{

/// Larger than any build's errors need.
constexpr std::uint64_t kLargestBuildFailureBytes = std::uint64_t{1} << 16;

cHashedString ReadName(BinaryReader& reader)
{
    return cHashedString{reader.ReadU32()};
}

cTagSet ReadTags(BinaryReader& reader)
{
    cTagSet tags;
    tags.Read(reader);
    return tags;
}

std::vector<Vect2> ReadPoints(BinaryReader& reader)
{
    return ReadLevelList(reader, ReadLevelPoint);
}

std::int32_t ReadCellCount(BinaryReader& reader)
{
    constexpr auto kMostCells = static_cast<std::size_t>(kLevelLimits.max.x / kUnitsPerCell);
    return static_cast<std::int32_t>(reader.ReadIndex(kMostCells + 1));
}

sLevelSegment ReadSegment(BinaryReader& reader)
{
    return {ReadLevelPoint(reader), ReadLevelPoint(reader), ReadTags(reader), reader.ReadBool()};
}

sLevelShimmyNode ReadShimmyNode(BinaryReader& reader)
{
    constexpr float kVertical = 1e-6f;
    sLevelShimmyNode node{ReadTags(reader), ReadLevelPoint(reader), ReadLevelPoint(reader)};
    const Vect2 delta = node.end - node.start;
    if ((std::abs(delta.x) < kVertical ? delta.y : delta.x) < 0.0f)
        std::swap(node.start, node.end);
    return node;
}

sLevelSwingPoint ReadSwingPoint(BinaryReader& reader)
{
    return {ReadLevelPoint(reader), reader.ReadBool(), ReadTags(reader)};
}

sLevelLight ReadLight(BinaryReader& reader)
{
    sLevelLight light{ReadName(reader), ReadPoints(reader)};
    if (light.corners.size() % 3 != 0)
        reader.Fail("a static light is not made of whole triangles");
    return light;
}

} // namespace

bool ExpectLevelHeader(BinaryReader& reader, std::string_view magic, std::uint32_t version)
{
    return reader.ExpectMagic(magic) && (reader.ReadU32() == version || reader.Fail("unknown version"));
}

Vect2 ReadLevelPoint(BinaryReader& reader)
{
    const Vect2 point = reader.ReadVect2();
    if (kLevelLimits.Contains(point))
        return point;
    reader.Fail("a point lies too far from the origin");
    return {};
}

bool sLevelFile::Read(BinaryReader& reader)
{
    ExpectLevelHeader(reader, kMagic, kVersion);
    bounds = {ReadLevelPoint(reader), ReadLevelPoint(reader)};
    if (bounds.IsEmpty())
        return reader.Fail("the bounds are inside out");
    widthInCells = ReadCellCount(reader);
    heightInCells = ReadCellCount(reader);
    staticSegments = ReadLevelList(reader, ReadSegment);
    occlusionSegments = ReadLevelList(reader, ReadSegment);
    lightOcclusionSegments = ReadLevelList(reader, ReadSegment);
    shimmyNodes = ReadLevelList(reader, ReadShimmyNode);
    swingPoints = ReadLevelList(reader, ReadSwingPoint);
    staticLights = ReadLevelList(reader, ReadLight);
    pointGroups = ReadLevelList(reader, ReadPoints);
    return reader.AtEnd() ? reader.Ok() : reader.Fail("data past the end");
}

std::string LastBuildFailure(std::string_view level)
{
    const std::string path = Util::MakePath(Util::MakePath(kLevelsFolder, level), kBuildFailureFileName);
    if (!Util::FileExists(path))
        return {};
    const Util::FileData record = Util::LoadFile(path, kLargestBuildFailureBytes);
    const std::string_view text = record.Text();
    const std::string_view first = text.substr(0, text.find('\n'));
    return first.empty() ? "its build failed" : std::string(first);
}

} // namespace Sim
