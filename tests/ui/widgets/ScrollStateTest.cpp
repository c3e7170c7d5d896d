#include "ui/widgets/ScrollState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Ten items 0.08 high and 0.02 apart in five rows, the cursor kept between rows 1 and 3.
UI::sScrollRows TenItemRows()
{
    return {.rows = 5,
            .startRow = 0,
            .endRow = 5,
            .minCursorRow = 1,
            .maxCursorRow = 3,
            .scrollFrames = 8.0f,
            .scrollGain = 0.5f,
            .itemPitch = 0.1f};
}

void Select(UI::sScrollState& state, const UI::sScrollRows& rows, int count, int selection)
{
    state.UpdateWindow(rows, count, selection);
    state.previousSelection = selection;
}

TEST(ScrollState, CursorFollowsTheSelectionUntilItsBandEnds)
{
    const auto rows = TenItemRows();
    UI::sScrollState state;
    state.Reset(rows);
    for (int selection = 0; selection <= 3; ++selection)
    {
        Select(state, rows, 10, selection);
        EXPECT_EQ(state.cursorRow, selection);
        EXPECT_EQ(state.first, 0);
        EXPECT_EQ(state.scrollTimer, 0.0f);
    }
    Select(state, rows, 10, 4);
    EXPECT_EQ(state.cursorRow, 3);
    EXPECT_EQ(state.first, 1);
    EXPECT_EQ(state.shownRows, 5);
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(state.Advance(rows, UI::kScrollStepwise, 10).offset, 0.1 * std::pow(0.5, k), 1e-6) << k;
    EXPECT_EQ(state.Advance(rows, UI::kScrollStepwise, 10).offset, 0.0f);
}

TEST(ScrollState, ScrollingBackShiftsTheOtherWay)
{
    const auto rows = TenItemRows();
    UI::sScrollState state;
    state.Reset(rows);
    for (int selection = 0; selection <= 5; ++selection)
        Select(state, rows, 10, selection);
    while (state.scrollTimer > 0.0f)
        state.Advance(rows, UI::kScrollStepwise, 10);
    for (int selection = 4; selection >= 2; --selection)
        Select(state, rows, 10, selection);
    EXPECT_EQ(state.cursorRow, 1);
    EXPECT_EQ(state.first, 1);
    EXPECT_NEAR(state.Advance(rows, UI::kScrollStepwise, 10).offset, -0.05f, 1e-6);
}

TEST(ScrollState, FewItemsShowOnlyTheirRows)
{
    auto rows = TenItemRows();
    rows.endRow = 4;
    UI::sScrollState state;
    state.Reset(rows);
    Select(state, rows, 3, 0);
    EXPECT_EQ(state.shownRows, 3);
    EXPECT_EQ(state.first, 0);
}

TEST(ScrollState, WithoutScrollFramesTheWindowJumps)
{
    auto rows = TenItemRows();
    rows.scrollFrames = 1e-6f;
    UI::sScrollState state;
    state.Reset(rows);
    for (int selection = 0; selection <= 4; ++selection)
        Select(state, rows, 10, selection);
    EXPECT_EQ(state.first, 1);
    EXPECT_EQ(state.scrollTimer, 0.0f);
    EXPECT_EQ(state.Advance(rows, UI::kScrollStepwise, 10).offset, 0.0f);
}

TEST(ScrollState, FreeScrollRunsWhileHeldUpToTheLastRow)
{
    const auto rows = TenItemRows();
    UI::sScrollState state;
    state.Reset(rows);
    Select(state, rows, 10, 0);
    state.direction = UI::ScrollDirection::Forward;
    float expected = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
    {
        const auto drawn = state.Advance(rows, UI::kScrollFree, 10);
        expected = std::min(expected + 0.1f / 8.0f, 0.5f);
        ASSERT_NEAR(state.freePosition, expected, 1e-5) << frame;
        EXPECT_NEAR(drawn.first * 0.1f - drawn.offset, expected, 1e-5) << frame;
    }
    EXPECT_EQ(state.first, 0);
}

TEST(ScrollState, NegativePitchDoesNotScrollFreely)
{
    auto rows = TenItemRows();
    rows.itemPitch = -0.1f;
    UI::sScrollState state;
    state.Reset(rows);
    Select(state, rows, 10, 0);
    state.direction = UI::ScrollDirection::Forward;
    const auto drawn = state.Advance(rows, UI::kScrollFree, 10);
    EXPECT_EQ(drawn.first, 0);
    EXPECT_EQ(drawn.offset, 0.0f);
    EXPECT_EQ(state.freePosition, 0.0f);
}
} // namespace
