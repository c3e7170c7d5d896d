#include "sim/core/PropertyRegion.h"

#include "sim/core/LevelFile.h"
#include "util/BinaryReader.h"
#include "util/Log.h"
#include "util/Math.h"

#include <algorithm>
#include <array>

namespace PropertyRegion
{
namespace
{

constexpr std::int32_t kBucketSize = 512;
constexpr std::int32_t kBucketsPerRow = 1024;
constexpr std::size_t kMaxBucketEntries = 1 << 18;
constexpr int kMaxNesting = 16;
constexpr std::size_t kCornerCount = 4;
constexpr std::size_t kSmallestRegionSize = 24;
constexpr std::size_t kValueSize = 12;

/// Truncates, so the buckets on the axes are twice as wide as the others.
std::int32_t BucketOf(std::int32_t coordinate)
{
    return coordinate / kBucketSize;
}

std::int32_t BucketKey(std::int32_t column, std::int32_t row)
{
    return column + row * kBucketsPerRow;
}

std::int32_t ToWholeUnits(float coordinate)
{
    constexpr float kFarthest = 1.0e8f;
    return std::abs(coordinate) < kFarthest ? static_cast<std::int32_t>(coordinate) : std::int32_t(kFarthest);
}

std::optional<float> FindValue(const ValueTable& table, cHashedString name)
{
    const auto found = table.find(name);
    return found != table.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<float> BlendCorners(const Region& region, Vect2 point, cHashedString name)
{
    std::array<float, kCornerCount> corners;
    for (std::size_t corner = 0; corner < kCornerCount; ++corner)
    {
        const std::optional<float> value = FindValue(region.tables[corner], name);
        if (!value)
            return std::nullopt;
        corners[corner] = *value;
    }
    const float u = (point.x - float(region.minX)) / float(region.maxX - region.minX);
    const float v = (point.y - float(region.minY)) / float(region.maxY - region.minY);
    return Math::Lerp(Math::Lerp(corners[0], corners[1], u), Math::Lerp(corners[2], corners[3], u), v);
}

std::int32_t ReadCoordinate(BinaryReader& reader)
{
    const std::int32_t coordinate = reader.ReadI32();
    if (std::abs(float(coordinate)) <= Sim::kLevelLimits.max.x)
        return coordinate;
    reader.Fail("a region lies too far from the origin");
    return 0;
}

ValueTable ReadTable(BinaryReader& reader)
{
    ValueTable table;
    for (std::uint32_t left = reader.ReadCount(kValueSize); left > 0; --left)
    {
        const cHashedString name{reader.ReadU32()};
        if (reader.ReadU32() == kNumberType)
            table[name] = reader.ReadFiniteF32();
        else
            reader.ReadF32();
    }
    return table;
}

std::vector<Region> ReadRegions(BinaryReader& reader, int nesting)
{
    if (nesting > kMaxNesting)
        reader.Fail("regions are nested too deep");
    std::vector<Region> regions;
    for (std::uint32_t left = reader.ReadCount(kSmallestRegionSize); left > 0 && reader.Ok(); --left)
    {
        Region& region = regions.emplace_back();
        region.kind = Kind(reader.ReadIndex(std::size_t(Kind::LerpGroupRegion) + 1));
        for (std::int32_t* side : {&region.minX, &region.maxY, &region.maxX, &region.minY})
            *side = ReadCoordinate(reader);
        if (region.kind == Kind::LerpGroupRegion)
            region.children = ReadRegions(reader, nesting + 1);
        else
            region.tables.resize(region.kind == Kind::LerpRegion ? kCornerCount : 1);
        for (ValueTable& table : region.tables)
            table = ReadTable(reader);
    }
    return regions;
}

} // namespace

bool Region::Contains(Vect2 point) const
{
    return point.x >= float(minX) && point.x < float(maxX) && point.y >= float(minY) && point.y < float(maxY);
}

std::optional<float> GetRegionValue(const Region& region, Vect2 point, cHashedString name)
{
    if (!region.Contains(point))
        return std::nullopt;
    if (region.kind == Kind::ConstantRegion)
        return FindValue(region.tables.front(), name);
    if (region.kind == Kind::LerpRegion)
        return BlendCorners(region, point, name);
    for (const Region& child : region.children)
        if (const std::optional<float> value = GetRegionValue(child, point, name))
            return value;
    return std::nullopt;
}

bool cRegionMap::Read(BinaryReader& reader)
{
    regions = ReadRegions(reader, 0);
    return reader.Ok() && (FillBuckets() || reader.Fail("the regions cover too much"));
}

bool cRegionMap::FillBuckets()
{
    buckets.clear();
    std::size_t entries = 0;
    for (std::uint32_t index = 0; index < regions.size(); ++index)
    {
        const Region& region = regions[index];
        for (std::int32_t row = BucketOf(region.minY); row <= BucketOf(region.maxY); ++row)
            for (std::int32_t column = BucketOf(region.minX); column <= BucketOf(region.maxX); ++column)
            {
                if (++entries > kMaxBucketEntries)
                    return false;
                buckets[BucketKey(column, row)].push_back(index);
            }
    }
    return true;
}

void cRegionMap::QueryRegions(Vect2 point, std::vector<const Region*>& found) const
{
    const std::int32_t x = ToWholeUnits(point.x);
    if (BucketOf(x) >= kBucketsPerRow)
        LogInfo(LogChannel::Game, "PropertyRegion - X (%d aka 0x%x ) is out of range", x, x);

    const auto bucket = buckets.find(BucketKey(BucketOf(x), BucketOf(ToWholeUnits(point.y))));
    if (bucket == buckets.end())
        return;
    for (const std::uint32_t index : bucket->second)
        if (regions[index].Contains(point))
            found.push_back(&regions[index]);
}

} // namespace PropertyRegion
