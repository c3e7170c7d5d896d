#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Grid.h"

#include <gtest/gtest.h>

namespace
{

/// A container's selections, seen through a grid and the changes its handle hears.
class ItemContainer : public testing::Test, protected UIFixture
{
protected:
    ItemContainer()
    {
        EXPECT_TRUE(form->BindWidget(handle, "grid"));
        handle.onValueChanged = [this](UI::Grid&, std::int32_t from, std::int32_t to, std::int32_t slot) {
            changes += std::to_string(from) + ">" + std::to_string(to) + "@" + std::to_string(slot) + " ";
        };
    }

    UI::DuloGrid& Grid() const { return *handle.Get(); }

    void Fill(int count) const
    {
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(Grid().AddItem(), i);
    }

    std::unique_ptr<UI::Form> form = Show(R"(
        templates = { image{ name = "cell", size = { 0.1, 0.1 } } }
        grid{ name = "grid", columns = 3, item_template = "cell" })");
    UI::Grid handle;
    std::string changes;
};

TEST_F(ItemContainer, MovesAreClampedAndAnEmptyContainerHasNothingToSelect)
{
    EXPECT_FALSE(Grid().SelectNext(-1));
    EXPECT_EQ(Grid().GetSelection(-1), UI::kNoIndex);

    Fill(3);
    EXPECT_TRUE(Grid().SelectNext(-1));
    EXPECT_EQ(Grid().GetSelection(-1), 0);
    EXPECT_TRUE(Grid().SetSelection(2, -1, false));
    EXPECT_FALSE(Grid().SelectNext(-1));
    EXPECT_TRUE(Grid().SetSelection(7, 4, false));
    EXPECT_EQ(Grid().GetSelection(4), 2);
    EXPECT_TRUE(Grid().SetSelection(-3, 4, false));
    EXPECT_EQ(Grid().GetSelection(4), 0);
    EXPECT_EQ(changes, "-11>0@-1 0>2@-1 -11>2@4 2>0@4 ");
}

TEST_F(ItemContainer, ADisabledItemIsRefusedAndForceRepeatsAChange)
{
    Fill(3);
    Grid().GetItems()[1]->SetEnabled(false);
    EXPECT_FALSE(Grid().SetSelection(1, 2, false));
    EXPECT_EQ(Grid().GetSelection(2), UI::kNoIndex);

    EXPECT_TRUE(Grid().SetSelection(0, 2, false));
    EXPECT_FALSE(Grid().SetSelection(0, 2, false));
    EXPECT_TRUE(Grid().SetSelection(0, 2, true));
    EXPECT_TRUE(Grid().SetSelection(UI::kNoIndex, 2, false));
    EXPECT_FALSE(Grid().SetSelection(UI::kNoIndex, 2, false));
    EXPECT_EQ(Grid().GetSelection(-1), UI::kNoIndex) << "each slot is its own";
    EXPECT_EQ(changes, "-11>0@2 0>0@2 0>-11@2 ");
}

TEST_F(ItemContainer, ClearingDeletesTheItemsAndEverySelection)
{
    Fill(3);
    UI::Widget cell;
    ASSERT_TRUE(UI::BindToItem(handle, 1, cell));
    Grid().SetSelection(1, 0, false);
    cell.SetFocus();

    Grid().ClearItems();
    EXPECT_EQ(handle.GetItemCount(), 0u);
    EXPECT_EQ(Grid().GetSelection(0), UI::kNoIndex);
    EXPECT_FALSE(cell.IsBound());
    EXPECT_EQ(form->GetScreen()->GetFocus(), nullptr);
    EXPECT_FALSE(UI::BindToItem(handle, 0, cell));
}

} // namespace
