#pragma once

#include "util/HashedString.h"
#include "util/Matrix23.h"

#include <array>
#include <cstdint>
#include <span>

namespace Animation
{

/// Bends one placement of a symbol: `transform` is applied after the keyframe's own.
struct sSymbolOverride
{
    Matrix23 transform;
    cHashedString symbol;
    std::uint32_t occurrence = 0; ///< Which placement, counted from 0 in the order of the walk.
    std::uint32_t counter = 0;    ///< Placements met so far.
};

/// A walk counts placements in its table, so each walk needs a fresh copy.
struct sSymbolOverrideTable
{
    /// Keeps the entries sorted by symbol, and equal ones in the order added. False when the table is full.
    bool Add(cHashedString symbol, std::uint32_t occurrence, const Matrix23& transform);

    void Clear() { count = 0; }
    std::span<sSymbolOverride> Entries() { return {entries.data(), count}; }

    std::array<sSymbolOverride, 12> entries;
    std::uint32_t count = 0;
};

/// Counts one placement of the symbol, and applies to `transform` the overrides that wait for it.
void ApplySymbolOverrides(cHashedString symbol, Matrix23& transform, sSymbolOverrideTable& table);

} // namespace Animation
