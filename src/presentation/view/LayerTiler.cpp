#include "presentation/view/LayerTiler.h"

#include "sim/core/LevelLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

constexpr std::uint32_t kPatternSeed = 10000;
/// A layer stops scrolling here, long before its cell numbers overflow.
constexpr float kFarthestCell = 1.0e9f;

/// Scrolls along one axis, carrying whole cells over into `cells`.
void Scroll(float distance, float cellSize, std::int32_t& cells, float& remainder)
{
    const float moved = remainder + distance;
    const float steps = std::trunc(moved / cellSize);
    if (!(std::abs(float(cells) + steps) < kFarthestCell))
        return;
    cells += static_cast<std::int32_t>(steps);
    remainder = moved - steps * cellSize;
}

/// The first cell and the number of cells that cover a layer along one axis.
std::pair<std::int32_t, std::int32_t> CoverAxis(float length, float cellSize, std::int32_t cells, float remainder)
{
    const auto first = static_cast<std::int32_t>(std::floor(remainder / cellSize));
    const auto end = static_cast<std::int32_t>(std::ceil((length + remainder) / cellSize));
    return {first + cells, std::max(end - first, 0)};
}

} // namespace

void cTileWindow::Reset(const Replay::sCellRange& newRange)
{
    range = newRange;
    cells.assign(static_cast<std::size_t>(range.columns) * static_cast<std::size_t>(range.rows), kUndecided);
}

std::int32_t cTileWindow::At(std::int32_t column, std::int32_t row) const
{
    return range.Contains(column, row) ? cells[range.IndexOf(column, row)] : kUndecided;
}

cLayerTiler::cLayerTiler(const Sim::sLevelLayer& tiled) : layer(&tiled), random{kPatternSeed}
{
    MoveWindow(VisibleRange());
}

std::int32_t cLayerTiler::GetLayerId() const
{
    return layer->id;
}

void cLayerTiler::SetVelocity(Vect2 target, float blendSeconds)
{
    blend = {velocity, target, 0.0f, std::max(0.0f, blendSeconds)};
    if (blend.duration == 0.0f)
        velocity = target;
}

void cLayerTiler::Update(float dt)
{
    BlendVelocity(dt);
    Scroll(velocity.x * dt, layer->cellSize.x, tileOffsetX, subTileOffset.x);
    Scroll(velocity.y * dt, layer->cellSize.y, tileOffsetY, subTileOffset.y);
    if (const Replay::sCellRange range = VisibleRange(); range != current.range)
        MoveWindow(range);
}

void cLayerTiler::FillPacket(Replay::sSceneryFrameData& frame) const
{
    frame.tileLayers.push_back({layer->id, current.range, frame.cells.size(), tileOffsetX, tileOffsetY, subTileOffset});
    frame.cells.insert(frame.cells.end(), current.cells.begin(), current.cells.end());
}

void cLayerTiler::BlendVelocity(float dt)
{
    if (blend.duration == 0.0f)
        return;
    blend.time += dt;
    const float progress = blend.time / blend.duration;
    velocity = Vect2::Lerp(blend.from, blend.to, progress);
    if (progress >= 1.0f)
        blend = {};
}

Replay::sCellRange cLayerTiler::VisibleRange() const
{
    Replay::sCellRange range{0, 0, 1, 1};
    if (layer->tilingMode != Sim::TilingMode::Vertical)
        std::tie(range.firstColumn, range.columns) =
            CoverAxis(layer->size.x, layer->cellSize.x, tileOffsetX, subTileOffset.x);
    if (layer->tilingMode != Sim::TilingMode::Horizontal)
        std::tie(range.firstRow, range.rows) =
            CoverAxis(layer->size.y, layer->cellSize.y, tileOffsetY, subTileOffset.y);
    return range;
}

/// Floods the new window from one cell, keeping what the old window holds.
void cLayerTiler::MoveWindow(const Replay::sCellRange& range)
{
    building.Reset(range);
    wasQueued.assign(building.cells.size(), false);
    queue.clear();
    Enqueue(StartEntry());
    for (std::size_t next = 0; next < queue.size(); ++next)
    {
        auto [column, row, tile] = queue[next];
        for (const sEntry& neighbour :
             {sEntry{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}})
            Enqueue(neighbour);
        if (tile == cTileWindow::kUndecided)
            tile = current.At(column, row);
        building.cells[range.IndexOf(column, row)] = tile == cTileWindow::kUndecided ? ChooseTile(column, row) : tile;
    }
    std::swap(current, building);
}

cLayerTiler::sEntry cLayerTiler::StartEntry() const
{
    const Replay::sCellRange& old = current.range;
    const Replay::sCellRange& range = building.range;
    const std::int32_t column = std::max(old.firstColumn, range.firstColumn);
    const std::int32_t row = std::max(old.firstRow, range.firstRow);
    const bool sharesColumns = column < std::min(old.firstColumn + old.columns, range.firstColumn + range.columns);
    const bool sharesRows = row < std::min(old.firstRow + old.rows, range.firstRow + range.rows);
    if ((sharesColumns || sharesRows) && range.Contains(column, row))
        return {column, row};

    const bool hasStartTile = layer->startTile >= 0 && layer->startTile < std::ssize(layer->tileSet);
    return {range.firstColumn, range.firstRow, hasStartTile ? layer->startTile : cTileWindow::kUndecided};
}

void cLayerTiler::Enqueue(const sEntry& entry)
{
    if (!building.range.Contains(entry.column, entry.row) || wasQueued[building.range.IndexOf(entry.column, entry.row)])
        return;
    wasQueued[building.range.IndexOf(entry.column, entry.row)] = true;
    queue.push_back(entry);
}

std::int32_t cLayerTiler::KnownTileAt(std::int32_t column, std::int32_t row) const
{
    const std::int32_t tile = building.At(column, row);
    return tile != cTileWindow::kUndecided ? tile : current.At(column, row);
}

void cLayerTiler::FindCandidates(std::int32_t column, std::int32_t row)
{
    using Tile = Sim::sTileDefinition;
    const auto fits = [&](std::uint32_t edge, std::int32_t neighbour, std::uint32_t Tile::*facingEdge) {
        return neighbour == cTileWindow::kUndecided ||
               (neighbour != cTileWindow::kEmpty && edge != 0 && edge == layer->tileSet[neighbour].*facingEdge);
    };

    candidates.clear();
    for (std::int32_t index = 0; index < std::ssize(layer->tileSet); ++index)
        if (const Tile& tile = layer->tileSet[index];
            fits(tile.rightEdge, KnownTileAt(column + 1, row), &Tile::leftEdge) &&
            fits(tile.leftEdge, KnownTileAt(column - 1, row), &Tile::rightEdge) &&
            fits(tile.topEdge, KnownTileAt(column, row + 1), &Tile::bottomEdge) &&
            fits(tile.bottomEdge, KnownTileAt(column, row - 1), &Tile::topEdge))
            candidates.push_back(index);
}

std::int32_t cLayerTiler::ChooseTile(std::int32_t column, std::int32_t row)
{
    FindCandidates(column, row);
    std::int64_t totalWeight = 0;
    for (const std::int32_t candidate : candidates)
        totalWeight += layer->tileSet[candidate].weight;

    // The extra 1 favours the first candidate. Levels' patterns depend on it.
    auto left = static_cast<std::int64_t>(random.Next() * double(totalWeight + 1));
    for (const std::int32_t candidate : candidates)
    {
        left -= layer->tileSet[candidate].weight;
        if (left <= 0)
            return candidate;
    }
    return candidates.empty() ? cTileWindow::kEmpty : candidates.back();
}
