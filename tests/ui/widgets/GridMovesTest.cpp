#include "ui/widgets/GridMoves.h"

#include <gtest/gtest.h>

namespace
{
using UI::GridStep;

struct sMoveCase
{
    const char* move;
    int index;
    bool wrap;
    GridStep step;
    int target;
};

UI::sGridMove Move(const sMoveCase& c, int count, int columns)
{
    const std::string move = c.move;
    if (move == "left")
        return UI::GridMoveLeft(c.index, count, columns, c.wrap);
    if (move == "right")
        return UI::GridMoveRight(c.index, count, columns, c.wrap);
    if (move == "up")
        return UI::GridMoveUp(c.index, count, columns, c.wrap);
    return UI::GridMoveDown(c.index, count, columns, c.wrap);
}

TEST(GridMoves, ThreeColumnsOfSevenItems)
{
    const sMoveCase cases[] = {
        {"right", 2, false, GridStep::LeaveRight, 0}, {"down", 6, false, GridStep::Stay, 0},
        {"left", 3, false, GridStep::LeaveLeft, 0},   {"up", 1, false, GridStep::Stay, 0},
        {"up", 4, false, GridStep::Select, 1},        {"right", 4, false, GridStep::Next, 0},
        {"right", 6, true, GridStep::Select, 6},      {"right", 5, true, GridStep::Select, 3},
        {"down", 5, true, GridStep::Select, 2},       {"up", 1, true, GridStep::Select, 4},
        {"up", 0, true, GridStep::Select, 6},         {"left", 3, true, GridStep::Select, 5},
        {"left", 6, true, GridStep::Select, 8},       {"left", 4, true, GridStep::Previous, 0},
        {"up", -11, true, GridStep::Stay, 0},         {"right", -11, true, GridStep::Next, 0},
        {"down", -11, false, GridStep::Select, -8},   {"right", 6, false, GridStep::Next, 0},
    };
    for (const auto& c : cases)
    {
        const auto move = Move(c, 7, 3);
        EXPECT_EQ(move.step, c.step) << c.move << " from " << c.index << (c.wrap ? " with wrap" : "");
        if (c.step == GridStep::Select)
        {
            EXPECT_EQ(move.target, c.target) << c.move << " from " << c.index;
        }
    }
}

TEST(GridMoves, NothingMovesWithoutColumns)
{
    for (const char* move : {"left", "right", "up", "down"})
        for (const bool wrap : {false, true})
            EXPECT_EQ(Move({move, 2, wrap, GridStep::Stay, 0}, 7, 0).step, GridStep::Stay) << move;
}
} // namespace
