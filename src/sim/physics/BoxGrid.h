#pragma once

#include "util/AABB.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Physics
{

/// Files indices under every cell that their boxes cover, so that a geometry under construction need not test each
/// new segment against all it has.
class cBoxGrid
{
public:
    /// An index may be added again when its box changes.
    void Add(std::int32_t index, const AABB& box);
    /// At least every index whose box meets this one, ascending.
    std::vector<std::int32_t> Query(const AABB& box) const;

private:
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> cells;
    std::vector<std::int32_t> oversized; ///< Too large to file, and so part of every answer.
    std::int32_t indexCount = 0;
};

} // namespace Physics
