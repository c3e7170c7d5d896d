#include "screens/frontend/map/MapRenderer.h"

#include "rendering/device/Batches.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/TovakUIConfig.h"
#include "sim/scripting/ExplorationManager.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kCell = Sim::ExplorationManager::kCellSize;
constexpr FGraphics::sSamplerState kFogSampler = FGraphics::kLinearWrap;

/// The steps of a cell from `from` that can land in [low, high]: the steps before `low` are skipped whole, so that a
/// view far larger than the level takes no longer than the level.
struct sFogSteps
{
    sFogSteps(float from, float to, float low, float high)
        : first(from < low ? from + std::floor((low - from) / kCell) * kCell : from), end(std::min(to, high) + kCell)
    {
    }

    float first;
    float end;
};

/// Colour bytes hold an alpha of exactly 0 or 1.
Colour CornerColour(bool soft)
{
    return Colour::FromBytes(Colour{1.0f, 1.0f, 1.0f, soft ? 0.0f : 1.0f}.ToBytes());
}

} // namespace

/// Outside the grid, on any side, nothing is explored.
bool MapRenderer::IsCellExplored(int column, int row) const
{
    const int width = exploration->GetGridWidth();
    const int height = exploration->GetGridHeight();
    if (column < 0 || row < 0 || column >= width || row >= height)
        return false;
    return exploration->GetCells()[std::size_t(row) * std::size_t(width) + std::size_t(column)] != 0;
}

/// The corner at (column + dx, row + dy), dx and dy each 0 or 1, is soft when another cell that shares it is explored.
bool MapRenderer::IsCornerSoft(int column, int row, int dx, int dy) const
{
    const int otherColumn = dx == 0 ? column - 1 : column + 1;
    const int otherRow = dy == 0 ? row - 1 : row + 1;
    return IsCellExplored(otherColumn, row) || IsCellExplored(otherColumn, otherRow) ||
           IsCellExplored(column, otherRow);
}

void MapRenderer::AddFogCell(int column, int row)
{
    const auto corner = [&](int dx, int dy) {
        const Vect2 world = Sim::ExplorationManager::CellToWorld(column + dx, row + dy);
        return MakeVertex(world, CornerColour(IsCornerSoft(column, row, dx, dy)));
    };
    const FGraphics::sSpriteVertex lowLeft = corner(0, 0);
    const FGraphics::sSpriteVertex lowRight = corner(1, 0);
    const FGraphics::sSpriteVertex highLeft = corner(0, 1);
    const FGraphics::sSpriteVertex highRight = corner(1, 1);
    batch.insert(batch.end(), {lowLeft, lowRight, highLeft, lowRight, highRight, highLeft});
    if (batch.size() > kFogFlushVertices)
        FlushVertexBatch();
}

void MapRenderer::FlushVertexBatch()
{
    FGraphics::DrawVertexList(batch);
    FGraphics::FlushBatch();
    batch.clear();
}

/// Walks the view a cell at a time from its own lowest corner, one cell past its highest, so that partly shown cells
/// are covered too; the level is covered one cell beyond its edges.
void MapRenderer::DrawFog()
{
    if (!exploration)
        return;
    batch.clear();
    BindUITexture(kBackgroundCentre < look->background3x3.size() ? look->background3x3[kBackgroundCentre].hash
                                                                 : cHashedString{});
    FGraphics::SetSamplerState(0, kFogSampler);
    const AABB view = GetVisibleRect();
    const AABB bounds{{-kCell, -kCell}, levelSize + Vect2{kCell, kCell}};
    const sFogSteps across(view.min.x, view.max.x, bounds.min.x, bounds.max.x);
    const sFogSteps up(view.min.y, view.max.y, bounds.min.y, bounds.max.y);
    for (float x = across.first; x < across.end; x += kCell)
        for (float y = up.first; y < up.end; y += kCell)
        {
            const Vect2 at{x, y};
            if (!bounds.Contains(at))
                continue;
            const int column = int(std::floor(x / kCell));
            const int row = int(std::floor(y / kCell));
            if (!IsCellExplored(column, row))
                AddFogCell(column, row);
        }
    if (!batch.empty())
        FlushVertexBatch();
}
