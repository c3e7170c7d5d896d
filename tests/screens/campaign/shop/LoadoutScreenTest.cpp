#include "screens/campaign/ShopLook.h"
#include "screens/campaign/shop/ShopStage.h"
#include "ui/DuloScreen.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

#include <gtest/gtest.h>

namespace
{

constexpr cHashedString kCostume = "costume_shadow"_hash;

/// The game's slots: costume, then two gadget slots of one equip type.
class LoadoutScreenTest : public ::testing::Test
{
protected:
    void OpenLoadout()
    {
        stage.Open();
        stage.OpenLoadout();
        ASSERT_TRUE(stage.IsOpen(Loadout()));
        stage.Sounds();
    }

    LoadoutScreen& Loadout() const { return stage.shop->GetLoadout(); }
    UI::WidgetInstance& Row(std::size_t step, std::int32_t row, const char* child) const
    {
        const std::string path = "slot" + std::to_string(step) + ".list";
        auto& list = static_cast<UI::DuloScrollList&>(FrontEndStage::Find(Loadout(), path.c_str()));
        UI::WidgetInstance* item = list.GetItems().at(std::size_t(row)).get();
        UI::WidgetList* container = nullptr;
        return *UI::FindWidgetByPath(child, *item->GetChildren(), container);
    }
    std::int32_t Selection(std::size_t step) const
    {
        const std::string path = "slot" + std::to_string(step) + ".list";
        return static_cast<UI::DuloScrollList&>(FrontEndStage::Find(Loadout(), path.c_str())).GetSelection(-1);
    }
    std::int32_t RowOf(std::size_t step, cHashedString id) const
    {
        const auto& items = Loadout().GetItems(step);
        for (std::size_t n = 0; n < items.size(); ++n)
            if (items[n].unlock.id == id)
                return std::int32_t(n);
        return -1;
    }
    void Next() { stage.Tap(Input::KeyId::Enter); }

    mutable ShopStage stage;
};

TEST_F(LoadoutScreenTest, AGadgetEquippedInOneStepIsTakenInTheNext)
{
    ShopStage::Own({"dart", "noisemaker"});
    OpenLoadout();
    ASSERT_EQ(Loadout().GetActiveSlots().size(), 3u);
    EXPECT_EQ(Loadout().GetCurrentStep(), 0u);
    Next(); // No costume owned: skipped.
    EXPECT_EQ(stage.Sounds().back(), "tovak/GUI/loadout_skip");
    EXPECT_EQ(Loadout().GetCurrentStep(), 1u);
    EXPECT_EQ(Loadout().GetActiveSlots()[1].equipped, "dart"_hash) << "the first usable, equipped on arrival";

    Next();
    ASSERT_EQ(Loadout().GetCurrentStep(), 2u);
    const std::int32_t dart = RowOf(2, "dart"_hash);
    EXPECT_EQ(Selection(2), dart);
    EXPECT_TRUE(Loadout().GetItems(2)[std::size_t(dart)].taken);
    EXPECT_TRUE(Row(2, dart, "lockedImg").IsVisible());
    // A taken item is still the player's: its details show it, and only its row is locked.
    EXPECT_FALSE(FrontEndStage::Find(Loadout(), "slot2.detailLocked").IsVisible());
    EXPECT_TRUE(FrontEndStage::Find(Loadout(), "slot2.detailIcon").IsVisible());
    EXPECT_EQ(Loadout().GetActiveSlots()[2].equipped, cHashedString());
    stage.Sounds();
    Next();
    EXPECT_EQ(stage.Sounds().back(), "tovak/GUI/loadout_locked");
    EXPECT_EQ(Loadout().GetCurrentStep(), 2u);
    EXPECT_EQ(Loadout().GetQuestion(), nullptr);
    Loadout().Update(0.05f); // A tenth into the pop.
    EXPECT_GT(FrontEndStage::Find(Loadout(), "slot2.detailLocked").GetTransform().m[0], 1.2f) << "it pops";

    stage.Tap(Input::KeyId::Right);
    EXPECT_EQ(Loadout().GetActiveSlots()[2].equipped, "noisemaker"_hash);
    EXPECT_EQ(Row(2, RowOf(2, "noisemaker"_hash), "icon").GetColour(), ShopColours::kGold);
}

TEST_F(LoadoutScreenTest, ACostumeThatHidesASlotLeavesTwoStepsAndConfirmingWritesTheStartParameters)
{
    ShopStage::Own({"dart", "noisemaker", "costume_shadow"});
    OpenLoadout();
    ASSERT_EQ(Loadout().GetActiveSlots().size(), 2u) << "the owned costume is worn on arrival and hides a slot";
    EXPECT_EQ(Loadout().GetActiveSlots()[0].equipped, kCostume);
    EXPECT_EQ(Loadout().GetCurrentStep(), 0u);
    EXPECT_FALSE(FrontEndStage::Find(Loadout(), "slot2.list").IsVisible());

    Next();
    Next(); // The last step asks.
    ASSERT_NE(Loadout().GetQuestion(), nullptr);
    EXPECT_TRUE(stage.IsOpen(*Loadout().GetQuestion()));
    stage.Answer(true);
    EXPECT_FALSE(stage.IsOpen(Loadout()));
    EXPECT_FALSE(stage.IsOpen(*stage.shop)) << "a confirmed loadout closes the shop";
    ASSERT_EQ(stage.params.loadout.size(), 2u);
    EXPECT_EQ(stage.params.loadout[0].equipped, kCostume);
    EXPECT_EQ(stage.params.loadout[1].slot, "slot_gadget_a"_hash);
    EXPECT_EQ(stage.params.loadout[1].equipped, "dart"_hash);
}

TEST_F(LoadoutScreenTest, BackFromTheFirstStepReturnsToTheShopUnconfirmed)
{
    OpenLoadout();
    stage.Tap(Input::KeyId::Escape);
    EXPECT_FALSE(stage.IsOpen(Loadout()));
    EXPECT_FALSE(Loadout().confirmed);
    EXPECT_TRUE(stage.IsOpen(*stage.shop));
    EXPECT_TRUE(stage.params.loadout.empty());
}

// Nothing bought: the costume step has nothing to wear, the first gadget step gets the dart that every player
// starts with, and the second, with the dart taken, nothing.
TEST_F(LoadoutScreenTest, AFreshProfileTakesOnlyTheGadgetOwnedFromTheStart)
{
    OpenLoadout();
    const std::vector<std::string> expected{"tovak/GUI/loadout_skip", "tovak/GUI/loadout_equip",
                                            "tovak/GUI/loadout_skip"};
    std::vector<std::string> played;
    for (int step = 0; step < 3; ++step)
    {
        Next();
        played.push_back(stage.Sounds().front());
    }
    EXPECT_EQ(played, expected);
    stage.Answer(true);
    ASSERT_EQ(stage.params.loadout.size(), 3u);
    EXPECT_EQ(stage.params.loadout[0].equipped, cHashedString());
    EXPECT_EQ(stage.params.loadout[1].equipped, "dart"_hash);
    EXPECT_EQ(stage.params.loadout[2].equipped, cHashedString());
}

} // namespace
