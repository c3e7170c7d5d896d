#pragma once

#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class BinaryReader;

namespace PropertyRegion
{

/// Selects the tint of the level layer with this id.
inline constexpr cHashedString kLayerSelector{0x337AB3A7};
/// Selects the tint of an item list: `kFirstListSelector` is the back list, and the others count down from it.
inline constexpr cHashedString kListSelector{0xB7EC068D};
inline constexpr std::int32_t kFirstListSelector = -2048;
/// Red, green, blue and alpha.
inline constexpr cHashedString kTintChannels[] = {cHashedString{0xC666B37A}, cHashedString{0xC6E443EC},
                                                  cHashedString{0xA1D69031}, cHashedString{0xAD5948E2}};

enum class Kind : std::uint32_t
{
    LerpRegion,
    ConstantRegion,
    LerpGroupRegion,
};

/// The only type of stored value that is read.
inline constexpr std::uint32_t kNumberType = 2;
using ValueTable = std::map<cHashedString, float>;

/// A rectangle of the level that carries named numbers. Its min edges belong to it, its max edges do not.
struct Region
{
    bool Contains(Vect2 point) const;

    Kind kind = Kind::ConstantRegion;
    std::int32_t minX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    /// One when constant; when blended, those of the bottom left, bottom right, top left and top right corners.
    std::vector<ValueTable> tables;
    std::vector<Region> children; ///< Of a group: the first that has a value gives it.
};

std::optional<float> GetRegionValue(const Region& region, Vect2 point, cHashedString name);

/// A level's regions, in square buckets.
class cRegionMap
{
public:
    /// On failure the reader has the reason.
    bool Read(BinaryReader& reader);

    /// Appends the regions that contain the point, in the level's order.
    void QueryRegions(Vect2 point, std::vector<const Region*>& found) const;

private:
    bool FillBuckets();

    std::vector<Region> regions;
    std::map<std::int32_t, std::vector<std::uint32_t>> buckets;
};

} // namespace PropertyRegion
