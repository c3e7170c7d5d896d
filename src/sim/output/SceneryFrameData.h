#pragma once

#include "sim/core/GameItemState.h"
#include "util/Colour.h"
#include "util/Vect2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Replay
{

/// Colours an item list or, with the kind `Level`, the layer whose id is the key.
struct sTintEntry
{
    float bloomOffset = 0.0f;
    Colour tint = kWhite;
    std::int32_t key = 0;
    Sim::DrawLayer kind = Sim::DrawLayer::Level;
};

/// A rectangle of the cells of a generated layer.
struct sCellRange
{
    bool operator==(const sCellRange&) const = default;

    bool Contains(std::int32_t column, std::int32_t row) const
    {
        return column >= firstColumn && column < firstColumn + columns && row >= firstRow && row < firstRow + rows;
    }
    std::size_t IndexOf(std::int32_t column, std::int32_t row) const
    {
        return static_cast<std::size_t>(row - firstRow) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column - firstColumn);
    }

    std::int32_t firstColumn = 0;
    std::int32_t firstRow = 0;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

/// The cells that a generated layer shows, and how far it has scrolled.
struct sTileLayerRecord
{
    std::int32_t layerId = 0;
    sCellRange range;
    std::size_t firstCell = 0; ///< In `sSceneryFrameData::cells`.
    std::int32_t tileOffsetX = 0;
    std::int32_t tileOffsetY = 0;
    Vect2 subTileOffset;
};

/// What changes about a level's layers from frame to frame.
struct sSceneryFrameData
{
    /// Empties the lists and keeps their storage.
    void Reset()
    {
        tints.clear();
        tileLayers.clear();
        cells.clear();
        parallaxFactor = 1.0f;
        originOffset = {};
    }

    std::vector<sTintEntry> tints;
    std::vector<sTileLayerRecord> tileLayers;
    std::vector<std::int32_t> cells; ///< Indices into tile sets, row by row; below 0 for an empty cell.
    float parallaxFactor = 1.0f;
    Vect2 originOffset;
};

} // namespace Replay
