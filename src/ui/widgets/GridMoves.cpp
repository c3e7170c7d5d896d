#include "ui/widgets/GridMoves.h"

namespace UI
{
namespace
{
constexpr sGridMove kStay{};

sGridMove Select(int target)
{
    return {GridStep::Select, target};
}

// The last item of the column that `index` stands in, or -11 when no item does.
int LastOfColumn(int index, int count, int columns)
{
    const int column = index % columns;
    if (column < 0 || column >= count)
        return -11;
    return column + (count - 1 - column) / columns * columns;
}
} // namespace

// Indices are taken as they are, so from no selection (-11) the remainders are negative and name no row start,
// row end or column: left and right then step to the first item and up names nothing.
sGridMove GridMoveLeft(int index, int /*count*/, int columns, bool wrap)
{
    if (columns <= 0)
        return kStay;
    if (index % columns != 0)
        return {GridStep::Previous, 0};
    if (wrap)
        return Select(index + columns - 1);
    return {GridStep::LeaveLeft, 0};
}

sGridMove GridMoveRight(int index, int count, int columns, bool wrap)
{
    if (columns <= 0)
        return kStay;
    const bool rowEnd = (index + 1) % columns == 0;
    if (wrap && index + 1 == count)
        return Select(index - index % columns);
    if (rowEnd)
        return wrap ? Select(index - columns + 1) : sGridMove{GridStep::LeaveRight, 0};
    return {GridStep::Next, 0};
}

sGridMove GridMoveUp(int index, int count, int columns, bool wrap)
{
    if (columns <= 0)
        return kStay;
    if (index >= columns)
        return Select(index - columns);
    if (!wrap)
        return kStay;
    const int last = LastOfColumn(index, count, columns);
    return last < 0 ? kStay : Select(last);
}

sGridMove GridMoveDown(int index, int count, int columns, bool wrap)
{
    if (columns <= 0)
        return kStay;
    if (index + columns < count)
        return Select(index + columns);
    return wrap ? Select(index % columns) : kStay;
}
} // namespace UI
