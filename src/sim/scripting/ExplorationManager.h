#pragma once

#include "sim/core/SimComponent.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <cstdint>
#include <vector>

namespace Sim
{

/// Remembers, on a coarse grid, which parts of the level the camera has shown. The map covers the rest.
class ExplorationManager final : public cSimComponent
{
public:
    static constexpr float kCellSize = 512.0f;

    /// A strip of the level that is narrower than a cell has no cells.
    explicit ExplorationManager(cSimulation& simulation);

    /// Marks the cells from the one with the box's minimum up to, but without, the one with its maximum.
    void MarkExplored(const AABB& box);
    void MarkWholeLevel();
    /// False outside the grid.
    bool IsExplored(Vect2 point) const;

    static Vect2 CellToWorld(int column, int row) { return {kCellSize * float(column), kCellSize * float(row)}; }
    int GetGridWidth() const { return width; }
    int GetGridHeight() const { return height; }
    /// Row after row; 0 for a cell that is unexplored.
    const std::vector<std::uint8_t>& GetCells() const { return cells; }

    /// While it is disabled, the view explores nothing.
    void SetEnabled(bool follow) { enabled = follow; }
    bool IsEnabled() const { return enabled; }

    const char* GetName() const override { return "ExplorationMgr"; }
    void OnLevelStart() override;
    void PreUpdate() override;
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;

private:
    std::size_t IndexOf(int column, int row) const { return std::size_t(row) * width + column; }

    bool enabled = true;
    int width;
    int height;
    std::vector<std::uint8_t> cells;
};

} // namespace Sim
