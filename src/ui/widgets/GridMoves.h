#pragma once

#include <cstdint>

namespace UI
{
/// What one direction key asks of a grid's selection.
enum class GridStep : std::uint8_t
{
    Stay,       ///< nothing changes
    Select,     ///< select `target` (clamped, and refused when unchanged or disabled)
    Previous,   ///< the selection moves back by one
    Next,       ///< the selection moves on by one
    LeaveLeft,  ///< the focus leaves the grid to the left
    LeaveRight, ///< the focus leaves the grid to the right
};

struct sGridMove
{
    GridStep step = GridStep::Stay;
    int target = 0;
};

/// The moves from `index` among `count` items laid out in `columns` columns, wrapping around rows and columns or
/// not. A grid without columns has no rows to move along, so nothing moves in it.
sGridMove GridMoveLeft(int index, int count, int columns, bool wrap);
sGridMove GridMoveRight(int index, int count, int columns, bool wrap);
sGridMove GridMoveUp(int index, int count, int columns, bool wrap);
sGridMove GridMoveDown(int index, int count, int columns, bool wrap);
} // namespace UI
