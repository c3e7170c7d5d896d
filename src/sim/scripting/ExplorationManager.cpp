#include "sim/scripting/ExplorationManager.h"

#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "util/StartupOptions.h"

#include <algorithm>

namespace Sim
{
namespace
{

/// The cell that holds a coordinate, kept within 0 and `limit`.
int ClampedCell(float coordinate, int limit)
{
    return coordinate > 0.0f ? int(std::min(coordinate / ExplorationManager::kCellSize, float(limit))) : 0;
}

} // namespace

ExplorationManager::ExplorationManager(cSimulation& simulation)
    : cSimComponent(simulation), width(int(simulation.GetLevelData().GetWorldSize().x / kCellSize)),
      height(int(simulation.GetLevelData().GetWorldSize().y / kCellSize)), cells(std::size_t(width) * height)
{
}

void ExplorationManager::MarkExplored(const AABB& box)
{
    const int firstColumn = ClampedCell(box.min.x, width);
    const int endColumn = ClampedCell(box.max.x, width);
    const int endRow = ClampedCell(box.max.y, height);
    for (int row = ClampedCell(box.min.y, height); row < endRow; ++row)
        for (int column = firstColumn; column < endColumn; ++column)
            cells[IndexOf(column, row)] = 1;
}

void ExplorationManager::MarkWholeLevel()
{
    MarkExplored({{}, GetSimulation().GetLevelData().GetWorldSize()});
}

bool ExplorationManager::IsExplored(Vect2 point) const
{
    const int column = ClampedCell(point.x, width);
    const int row = ClampedCell(point.y, height);
    return point.x >= 0.0f && point.y >= 0.0f && column < width && row < height && cells[IndexOf(column, row)] != 0;
}

void ExplorationManager::OnLevelStart()
{
    if (StartupOptions().revealMap)
        MarkWholeLevel();
}

void ExplorationManager::PreUpdate()
{
    const sViewRect& view = GetSimulation().GetViewRect();
    if (enabled)
        MarkExplored(AABB::FromPoints(view.origin, view.origin + view.size));
}

void ExplorationManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.exploredCells = cells;
}

void ExplorationManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    std::copy_n(snapshot.exploredCells.begin(), std::min(snapshot.exploredCells.size(), cells.size()), cells.begin());
}

} // namespace Sim
