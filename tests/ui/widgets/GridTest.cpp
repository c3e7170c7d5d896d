#include "ui/widgets/Grid.h"
#include "ui/widgets/WidgetScreen.h"

#include "contentbuild/textures/TextureWriter.h"

#include <gtest/gtest.h>

namespace
{
using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;
using Strings = std::vector<std::string>;

void WriteWhite(const TestFiles& files)
{
    files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
}

// Grids of three columns of cells 0.1 square, 0.02 apart, from the top-left corner at (0.32, 0.68), between two
// buttons. Only "grid" shows until a test shows another.
constexpr std::string_view kGrids = R"(
templates = { image{ name = "cell", size = { 0.1, 0.1 }, texture = "white.tex" } }
button{ name = "west", at = { 0.1, 0.5 }, size = { 0.1, 0.1 } }
grid{ name = "grid", at = { 0.5, 0.5 }, size = { 0.36, 0.36 }, columns = 3, item_template = "cell",
      column_gap = 0.02, row_gap = 0.02, neighbours = { left = "west", right = "east" } }
grid{ name = "wrapped", at = { 0.5, 0.5 }, size = { 0.36, 0.36 }, columns = 3, wrap = true, item_template = "cell",
      column_gap = 0.02, row_gap = 0.02, visible = false }
grid{ name = "flat", at = { 0.5, 0.5 }, size = { 0.36, 0.36 }, columns = 0, item_template = "cell",
      visible = false }
grid{ name = "tight", at = { 0.5, 0.5 }, size = { 0.36, 0.36 }, columns = 3, item_template = "cell",
      column_gap = -0.02, visible = false }
button{ name = "east", at = { 0.9, 0.5 }, size = { 0.1, 0.1 } }
)";

struct GridScreen : WidgetScreen
{
    explicit GridScreen(const char* name, int items = 7)
        : WidgetScreen(kGrids, WriteWhite), grid(Get<UI::DuloGrid>(name))
    {
        for (int item = 0; item < items; ++item)
            grid.AddItem();
        grid.SetVisible(true);
        Focus(name);
    }

    /// The keyboard drives slot 0.
    int MoveFrom(int from, KeyId key)
    {
        grid.SetSelection(from, 0, true);
        TapKey(key);
        return grid.GetSelection(0);
    }

    UI::DuloGrid& grid;
};

TEST(Grid, WithoutWrapTheEdgesLeadOut)
{
    GridScreen screen("grid");
    EXPECT_EQ(screen.MoveFrom(6, KeyId::Down), 6);
    EXPECT_EQ(screen.MoveFrom(1, KeyId::Up), 1);
    EXPECT_EQ(screen.MoveFrom(4, KeyId::Right), 5);
    EXPECT_EQ(screen.MoveFrom(4, KeyId::Up), 1);
    EXPECT_TRUE(screen.HasFocus("grid"));
    EXPECT_EQ(screen.MoveFrom(2, KeyId::Right), 2);
    EXPECT_TRUE(screen.HasFocus("east"));
    screen.Focus("grid");
    EXPECT_EQ(screen.MoveFrom(3, KeyId::Left), 3);
    EXPECT_TRUE(screen.HasFocus("west"));
}

TEST(Grid, WithWrapMovesGoRound)
{
    GridScreen screen("wrapped");
    struct
    {
        int from;
        KeyId key;
        int to;
    } const cases[] = {{6, KeyId::Right, 6}, {5, KeyId::Right, 3}, {5, KeyId::Down, 2},
                       {1, KeyId::Up, 4},    {3, KeyId::Left, 5},  {0, KeyId::Up, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(screen.MoveFrom(c.from, c.key), c.to) << c.from << " " << int(c.key);
    EXPECT_TRUE(screen.HasFocus("wrapped"));
}

TEST(Grid, EachControllerHasItsOwnSelection)
{
    GridScreen screen("grid");
    UI::Grid handle;
    ASSERT_TRUE(screen.Bind(handle, "grid"));
    std::vector<std::vector<int>> changes;
    handle.onValueChanged = [&](UI::Grid&, int from, int to, int slot) { changes.push_back({from, to, slot}); };
    screen.TapPad(PadKey::DpadRight, 2);
    screen.TapPad(PadKey::DpadRight, 2);
    screen.TapPad(PadKey::DpadDown, -1);
    EXPECT_EQ(handle.GetIndex(2), 1);
    EXPECT_EQ(handle.GetIndex(-1), 0);
    EXPECT_EQ(handle.GetIndex(0), UI::kNoIndex);
    EXPECT_EQ(changes, (std::vector<std::vector<int>>{{-11, 0, 2}, {0, 1, 2}, {-11, 0, -1}}));
}

TEST(Grid, AMoveOntoAHiddenItemMovesPastIt)
{
    GridScreen screen("grid");
    screen.grid.GetItems()[1]->SetVisible(false);
    EXPECT_EQ(screen.MoveFrom(0, KeyId::Right), 2);
    screen.grid.GetItems()[2]->SetVisible(false);
    EXPECT_EQ(screen.MoveFrom(0, KeyId::Right), 2);
    EXPECT_TRUE(screen.HasFocus("east"));
}

TEST(Grid, WithoutColumnsNothingMoves)
{
    GridScreen screen("flat");
    for (const KeyId key : {KeyId::Left, KeyId::Right, KeyId::Up, KeyId::Down})
        EXPECT_EQ(screen.MoveFrom(1, key), 1);
    EXPECT_TRUE(screen.HasFocus("flat"));
}

TEST(Grid, ResetMakesTwoRowsOfPlaceholders)
{
    GridScreen screen("grid", 1);
    screen.grid.SetSelection(0, 3, false);
    screen.grid.ResetItems();
    EXPECT_EQ(screen.grid.GetItemCount(), 6);
    EXPECT_EQ(screen.grid.GetSelection(3), UI::kNoIndex);
    EXPECT_NEAR(screen.grid.GetCells()[5].y, 0.68f - 0.12f - 0.05f, 1e-6);
}

TEST(Grid, ANegativeGapPullsTheColumnsTogether)
{
    GridScreen screen("tight");
    const auto& cells = screen.grid.GetCells();
    EXPECT_NEAR(cells[0].x, 0.32f - 0.01f + 0.05f, 1e-6);
    EXPECT_NEAR(cells[1].x - cells[0].x, 0.08f, 1e-6);
    EXPECT_NEAR(cells[3].y, 0.68f - 0.1f - 0.05f, 1e-6);
}

TEST(Grid, ThePointerHitsCellsWhereTheyAreDrawn)
{
    GridScreen screen("grid");
    EventLog events(screen.grid);
    const Picture picture = screen.Draw();
    picture.SavePng(::testing::TempDir() + "grid.png");
    // Cell 4, the middle of the second row, is centred on (0.49, 0.51).
    EXPECT_EQ(picture.Mismatch(627, 353, {255, 255, 255}), "");
    EXPECT_EQ(picture.Mismatch(627, 390, {0, 0, 0}), "");
    screen.Pointer(EventKind::PointerMove, 627, 353);
    screen.Pointer(EventKind::PointerPress, 627, 353);
    screen.Pointer(EventKind::PointerRelease, 627, 353);
    EXPECT_EQ(events.Take(), (Strings{"8 (-11, 4, 0)", "11 (4)"}));
}

} // namespace
