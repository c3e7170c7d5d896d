#include "ui/PartRegion.h"

#include "util/BinaryReader.h"

#include <algorithm>

namespace UI
{

bool ReadPartRegions(BinaryReader& reader, PartRegionList& regions)
{
    constexpr std::size_t kSmallestRegion = 1 + 4 * sizeof(float);
    const std::uint32_t count = reader.ReadCount(kSmallestRegion);
    regions.clear();
    regions.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        PartRegion& region = regions.emplace_back();
        region.name = cHashedString(reader.ReadStringView());
        region.offset = reader.ReadFiniteVect2();
        region.size = reader.ReadFiniteVect2();
    }
    return reader.Ok();
}

const PartRegion* FindPartRegion(const PartRegionList& regions, cHashedString name)
{
    const auto found = std::ranges::find(regions, name, &PartRegion::name);
    return found != regions.end() ? &*found : nullptr;
}

} // namespace UI
