#include "presentation/scene/LayerCulling.h"

#include "sim/output/SceneryFrameData.h"

#include <algorithm>
#include <cmath>

namespace Rendering
{
namespace
{

struct sCellSpan
{
    std::int32_t first;
    std::int32_t end;
};

/// The cells along one axis that a stretch touches, kept within those of the grid. `scrolled` is the cell at 0.
sCellSpan CellsTouching(float from, float to, float cellSize, std::int32_t scrolled, sCellSpan grid)
{
    const auto within = [&](float cell) {
        const double absolute = double(cell) + scrolled;
        return absolute > grid.first ? static_cast<std::int32_t>(std::min<double>(absolute, grid.end)) : grid.first;
    };
    return {within(std::floor(from / cellSize)), within(std::ceil(to / cellSize))};
}

/// The run of a sorted list whose members, each `length` long from their key, touch a stretch.
template <class Member, class Key>
auto MembersTouching(const std::vector<Member>& members, Key key, float length, float from, float to)
{
    const auto first = std::ranges::lower_bound(members, from - length, {}, key);
    return std::ranges::subrange(first, std::ranges::upper_bound(first, members.end(), to, {}, key));
}

} // namespace

std::span<const sTileBatch> cLayerCuller::CullChunks(const Sim::sLevelLayer& layer,
                                                     const Replay::sSceneryFrameData& frame, const AABB& area)
{
    usedBatches = 0;
    const auto grid = std::ranges::find(frame.tileLayers, layer.id, &Replay::sTileLayerRecord::layerId);
    if (grid == frame.tileLayers.end() || layer.tileSet.empty())
    {
        AddChunk(layer.chunk, {}, area);
        return {batches.data(), usedBatches};
    }

    const Replay::sCellRange& range = grid->range;
    const AABB scrolled = area.Translated(grid->subTileOffset);
    const sCellSpan columns = CellsTouching(scrolled.min.x, scrolled.max.x, layer.cellSize.x, grid->tileOffsetX,
                                            {range.firstColumn, range.firstColumn + range.columns});
    const sCellSpan rows = CellsTouching(scrolled.min.y, scrolled.max.y, layer.cellSize.y, grid->tileOffsetY,
                                         {range.firstRow, range.firstRow + range.rows});
    for (std::int32_t row = rows.first; row < rows.end; ++row)
        for (std::int32_t column = columns.first; column < columns.end; ++column)
        {
            const std::int32_t index = frame.cells[grid->firstCell + range.IndexOf(column, row)];
            const Vect2 cell{float(column - grid->tileOffsetX), float(row - grid->tileOffsetY)};
            if (index >= 0 && index < std::ssize(layer.tileSet))
                AddChunk(layer.tileSet[index].chunk, cell.MultiplyComponents(layer.cellSize) - grid->subTileOffset,
                         area);
        }
    return {batches.data(), usedBatches};
}

void cLayerCuller::AddChunk(const Sim::sChunk& chunk, Vect2 position, const AABB& area)
{
    sTileBatch& batch = usedBatches < batches.size() ? batches[usedBatches] : batches.emplace_back();
    batch.chunk = &chunk;
    batch.position = position;
    batch.tiles.clear();

    const AABB local = area.Translated(-position);
    const auto leftOf = [](const Sim::sTile& tile) { return tile.position.x; };
    for (const Sim::sTileRow& row :
         MembersTouching(chunk.rows, &Sim::sTileRow::y, chunk.tileSize.y, local.min.y, local.max.y))
        for (const Sim::sTile& tile : MembersTouching(row.tiles, leftOf, chunk.tileSize.x, local.min.x, local.max.x))
            batch.tiles.push_back(&tile);
    if (!batch.tiles.empty())
        ++usedBatches;
}

} // namespace Rendering
