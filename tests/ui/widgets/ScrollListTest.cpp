#include "ui/widgets/ScrollList.h"
#include "ui/widgets/WidgetScreen.h"

#include "contentbuild/textures/TextureWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Input::EventKind;
using Input::KeyId;
using Strings = std::vector<std::string>;

void WriteWhite(const TestFiles& files)
{
    files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
}

// Five rows of items 0.08 high, 0.02 apart, from the list's top at 0.75; the cursor keeps to rows 1 to 3.
std::string Lists(std::string_view scroll)
{
    return R"(
templates = { image{ name = "row", size = { 0.4, 0.08 }, texture = "white.tex" } }
scroll_list{ name = "list", at = { 0.5, 0.5 }, size = { 0.4, 0.5 }, orientation = "vertical", rows = 5,
             scroll = ")" +
           std::string(scroll) + R"(", scroll_frames = 8, scroll_gain = 0.5, start_row = 0,
             end_row = 5, min_cursor_row = 1, max_cursor_row = 3, item_template = "row", item_spacing = 0.02,
             item_width = 0.4, item_height = 0.08 }
scroll_list{ name = "short", at = { 0.5, 0.5 }, size = { 0.4, 0.5 }, orientation = "vertical", rows = 5,
             end_row = 4, item_template = "row", item_spacing = 0.02, item_width = 0.4, item_height = 0.08,
             visible = false }
scroll_list{ name = "across", at = { 0.5, 0.2 }, size = { 0.6, 0.1 }, orientation = "horizontal", rows = 3,
             end_row = 3, max_cursor_row = 2, item_template = "row", item_spacing = 0.05, item_width = 0.15,
             item_height = 0.1, visible = false }
)";
}

struct ListScreen : WidgetScreen
{
    explicit ListScreen(int items, std::string_view scroll = "eased")
        : WidgetScreen(Lists(scroll), WriteWhite), list(Get<UI::DuloScrollList>("list"))
    {
        for (int item = 0; item < items; ++item)
            list.AddItem();
        Bind(handle, "list");
    }

    UI::DuloScrollList& list;
    UI::ScrollList handle;
};

float FirstRowY(const UI::DuloScrollList& list)
{
    return list.GetDrawnPositions().at(0).y;
}

TEST(ScrollList, TheCursorFollowsUntilTheWindowScrollsEased)
{
    ListScreen screen(10);
    const auto& scroll = screen.list.GetScrollState();
    for (int selection = 0; selection <= 3; ++selection)
    {
        screen.handle.SetSelectedIndex(selection);
        EXPECT_EQ(scroll.cursorRow, selection);
        EXPECT_EQ(scroll.first, 0);
        EXPECT_EQ(scroll.scrollTimer, 0.0f);
    }
    screen.handle.SetSelectedIndex(4);
    EXPECT_EQ(scroll.cursorRow, 3);
    EXPECT_EQ(scroll.first, 1);
    for (int k = 1; k <= 8; ++k)
    {
        screen.Draw();
        EXPECT_NEAR(FirstRowY(screen.list), 0.71 - 0.1 * std::pow(0.5, k), 1e-5) << k;
    }
    const Picture settled = screen.Draw();
    settled.SavePng(::testing::TempDir() + "scrolllist.png");
    EXPECT_NEAR(FirstRowY(screen.list), 0.71f, 1e-6);
    EXPECT_EQ(screen.list.GetDrawnPositions().size(), 5u);
    // Five rows from pixel row 180 down, 57.6 pixels high and 14.4 apart.
    EXPECT_EQ(settled.Mismatch(640, 185, {255, 255, 255}), "");
    EXPECT_EQ(settled.Mismatch(640, 245, {0, 0, 0}), "");
    EXPECT_EQ(settled.Mismatch(890, 520, {255, 255, 255}), "");
    EXPECT_EQ(settled.Mismatch(640, 535, {0, 0, 0}), "");
}

TEST(ScrollList, SelectionMovesTellTheNeighbours)
{
    ListScreen screen(2);
    std::vector<std::vector<int>> scrolls;
    screen.handle.onScroll = [&](UI::ScrollList&, int previous, int selected, int before, int after) {
        scrolls.push_back({previous, selected, before, after});
    };
    screen.handle.SetSelectedIndex(0);
    screen.handle.SetSelectedIndex(1);
    EXPECT_EQ(scrolls, (std::vector<std::vector<int>>{{-11, 0, -11, 1}, {0, 1, 0, -11}}));
}

TEST(ScrollList, TheHandleClampsWhatItSelects)
{
    ListScreen screen(5);
    struct
    {
        int asked;
        int selected;
    } const cases[] = {{7, 4}, {-3, 0}, {2, 2}, {-11, -11}};
    for (const auto& c : cases)
    {
        screen.handle.SetSelectedIndex(c.asked);
        EXPECT_EQ(screen.list.GetSelection(-1), c.selected) << c.asked;
    }
    screen.list.GetItems()[3]->SetEnabled(false);
    screen.handle.SetSelectedIndex(3);
    EXPECT_EQ(screen.list.GetSelection(-1), -11);
    EXPECT_EQ(screen.handle.GetItemCount(), 5u);
}

TEST(ScrollList, ResetFillsARowOfPlaceholdersAndItemsAttachToThem)
{
    ListScreen screen(3);
    screen.handle.SetSelectedIndex(2);
    screen.list.ResetItems();
    EXPECT_EQ(screen.handle.GetItemCount(), 5u);
    EXPECT_EQ(screen.list.GetSelection(-1), UI::kNoIndex);
    EXPECT_EQ(screen.list.GetScrollState().cursorRow, 0);
    UI::Item item;
    ASSERT_TRUE(item.AttachToListEntry(screen.handle, 4));
    EXPECT_EQ(item.handle.GetInstance(), screen.list.GetItems()[4].get());
    UI::Item past;
    EXPECT_FALSE(past.AttachToListEntry(screen.handle, 5));
}

TEST(ScrollList, AShortListShowsOnlyItsItems)
{
    ListScreen screen(0);
    auto& list = screen.Get<UI::DuloScrollList>("short");
    list.SetVisible(true);
    for (int item = 0; item < 3; ++item)
        list.AddItem();
    list.SetSelection(0, -1, false);
    screen.Draw();
    EXPECT_EQ(list.GetScrollState().shownRows, 3);
    EXPECT_EQ(list.GetScrollState().first, 0);
    EXPECT_EQ(list.GetDrawnPositions().size(), 3u);
}

TEST(ScrollList, AcrossTheRowsRunFromTheLeftAndRightStepsOn)
{
    ListScreen screen(0);
    auto& list = screen.Get<UI::DuloScrollList>("across");
    list.SetVisible(true);
    for (int item = 0; item < 4; ++item)
        list.AddItem();
    list.SetSelection(0, -1, false);
    screen.Focus("across");
    screen.TapKey(KeyId::Down);
    EXPECT_EQ(list.GetSelection(-1), 0);
    screen.TapKey(KeyId::Right);
    EXPECT_EQ(list.GetSelection(-1), 1);
    screen.Draw();
    const auto& drawn = list.GetDrawnPositions();
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t row = 0; row < drawn.size(); ++row)
    {
        EXPECT_NEAR(drawn[row].x, 0.2f + 0.2f * float(row) + 0.075f, 1e-6) << row;
        EXPECT_FLOAT_EQ(drawn[row].y, 0.2f);
    }
}

TEST(ScrollList, KeysStepTheSelectionAndConfirmIsNotHandled)
{
    ListScreen screen(3);
    screen.Focus("list");
    screen.TapKey(KeyId::Down);
    EXPECT_EQ(screen.list.GetSelection(-1), UI::kNoIndex);
    screen.handle.SetSelectedIndex(0);
    screen.TakeSounds();
    screen.TapKey(KeyId::Down);
    screen.TapKey(KeyId::Down);
    screen.TapKey(KeyId::Down);
    EXPECT_EQ(screen.list.GetSelection(-1), 2);
    EXPECT_EQ(screen.TakeSounds(), (Strings{"navigate", "navigate"}));
    EventLog events(screen.list);
    const UI::sInputRecord confirm{.event = {.kind = EventKind::KeyRelease, .key = std::uint32_t(KeyId::Enter)}};
    EXPECT_FALSE(screen.list.HandleInput(confirm));
    EXPECT_EQ(events.Take(), Strings{"10 (2)"});
}

TEST(ScrollList, ThePointerHitsItemsWhereTheyAreDrawn)
{
    ListScreen screen(10);
    screen.handle.SetSelectedIndex(0);
    screen.Draw();
    EventLog events(screen.list);
    screen.TakeSounds();
    // Item 2 spans 0.47 to 0.55 of the height.
    screen.Pointer(EventKind::PointerMove, 640, 353);
    EXPECT_EQ(events.Take(), Strings{"9 (0, 2, 1, 3, -1)"});
    EXPECT_EQ(screen.TakeSounds(), Strings{"navigate"});
    EXPECT_TRUE(screen.HasFocus("list"));
    screen.Pointer(EventKind::PointerPress, 640, 353);
    screen.Pointer(EventKind::PointerRelease, 640, 353);
    EXPECT_EQ(events.Take(), Strings{"10 (2)"});
}

TEST(ScrollList, HeldDownScrollsFreelyToTheEnd)
{
    ListScreen screen(10, "free");
    screen.handle.SetSelectedIndex(0);
    screen.Focus("list");
    screen.Key(EventKind::KeyPress, KeyId::Down);
    float expected = 0.0f;
    for (int frame = 0; frame < 48; ++frame)
    {
        screen.Draw();
        expected = std::min(expected + 0.1f / 8.0f, 0.5f);
        ASSERT_NEAR(screen.list.GetScrollState().freePosition, expected, 1e-5) << frame;
    }
    screen.Key(EventKind::KeyRelease, KeyId::Down);
    screen.Draw();
    EXPECT_NEAR(screen.list.GetScrollState().freePosition, 0.5f, 1e-5);
}

} // namespace
