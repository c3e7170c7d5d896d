#include "sim/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Physics
{
namespace
{

constexpr float kCellSize = 256.0f;
constexpr std::int64_t kMaxCells = 4096;

std::int64_t CellOf(float coordinate)
{
    constexpr float kLastCell = 1e9f;
    return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / kCellSize), -kLastCell, kLastCell));
}

/// Hands `visit` the key of each cell under the box, or answers false when they are too many.
template <typename Visitor>
bool VisitCells(const AABB& box, Visitor visit)
{
    const std::int64_t left = CellOf(box.min.x);
    const std::int64_t right = CellOf(box.max.x);
    const std::int64_t bottom = CellOf(box.min.y);
    const std::int64_t top = CellOf(box.max.y);
    if ((right - left + 1) * (top - bottom + 1) > kMaxCells)
        return false;

    for (std::int64_t x = left; x <= right; ++x)
    {
        for (std::int64_t y = bottom; y <= top; ++y)
            visit(static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(y));
    }
    return true;
}

} // namespace

void cBoxGrid::Add(std::int32_t index, const AABB& box)
{
    indexCount = std::max(indexCount, index + 1);
    if (!VisitCells(box, [&](std::uint64_t key) { cells[key].push_back(index); }))
        oversized.push_back(index);
}

std::vector<std::int32_t> cBoxGrid::Query(const AABB& box) const
{
    std::vector<std::int32_t> found = oversized;
    const bool visited = VisitCells(box, [&](std::uint64_t key) {
        if (const auto cell = cells.find(key); cell != cells.end())
            found.insert(found.end(), cell->second.begin(), cell->second.end());
    });
    if (!visited)
    {
        found.resize(indexCount);
        std::iota(found.begin(), found.end(), 0);
    }
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return found;
}

} // namespace Physics
