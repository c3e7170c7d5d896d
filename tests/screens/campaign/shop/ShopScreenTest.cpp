#include "screens/campaign/ShopLook.h"
#include "screens/campaign/shop/ShopStage.h"
#include "screens/frontend/ModalDialog.h"
#include "util/Message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{

constexpr std::uint32_t kAllPurchasedTrophy = 0x1A93F06C;

class ShopScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stage.AddUnlocks(ShopStage::kTestUnlocks);
        stage.Unlock({"t_300", "t_free", "t_500", "t_gift"});
        ChangeSaveData([](ProfileSaveData& saveData) { saveData.honour = 300; });
    }

    /// Selects the item and asks to buy it with Enter.
    void Buy(const char* id)
    {
        stage.Select(id);
        stage.Tap(Input::KeyId::Enter);
    }

    ShopStage stage;
};

TEST_F(ShopScreenTest, BuyingWithExactlyTheHonourLeavesNoneAndOwnsTheItem)
{
    stage.Open();
    EXPECT_EQ(stage.Text(*stage.shop, "honourTotal"), L"300");
    Buy("t_300");
    ASSERT_NE(stage.shop->GetQuestion(), nullptr);
    EXPECT_TRUE(stage.IsOpen(*stage.shop->GetQuestion()));
    EXPECT_EQ(stage.Sounds(),
              (std::vector<std::string>{"tovak/GUI/navigate", "tovak/GUI/buttonclick", "tovak/GUI/shop_purchase"}));
    stage.Answer(true);

    const ProfileSaveData saveData = ReadSaveData();
    EXPECT_EQ(saveData.honour, 0u);
    EXPECT_TRUE(saveData.unlocked.contains("t_300"_hash.value));
    EXPECT_TRUE(saveData.purchased.contains("t_300"_hash.value));
    EXPECT_TRUE(std::filesystem::exists(stage.menu.UserFile("users/savegame.sav")));
    EXPECT_EQ(stage.Text(*stage.shop, "honourTotal"), L"0");
    const std::int32_t cell = stage.IndexOf("t_300");
    EXPECT_TRUE(stage.shop->GetItems(0)[std::size_t(cell)].owned);
    EXPECT_EQ(stage.Cell(cell, "icon").GetColour(), ShopColours::kGold);
    EXPECT_EQ(stage.Text(*stage.shop, "detailsPrice"), Localised("#shop_price_owned"));
}

TEST_F(ShopScreenTest, EachStateThatCannotBeBoughtAnswersWithItsBox)
{
    ChangeSaveData([](ProfileSaveData& saveData) { saveData.purchased.insert("dart"_hash.value); });
    struct sCase
    {
        const char* id;
        const char* header;
        const char* price;
        Colour32 priceColour;
    };
    const sCase cases[] = {
        {"dart", "#shop_msg_owned_title", "#shop_price_owned", ShopColours::kGold},
        {"t_free", "#shop_msg_undiscovered_title", "#shop_price_locked", ShopColours::kGold},
        {"t_locked", "#shop_msg_locked_title", "#shop_price_locked", ShopColours::kGold},
        {"t_500", "#shop_msg_notenoughhonour_title", nullptr, ShopColours::kRed},
    };
    stage.Open();
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.id);
        stage.Select(test.id);
        auto& price = static_cast<UI::DuloLabel&>(FrontEndStage::Find(*stage.shop, "detailsPrice"));
        EXPECT_EQ(std::wstring(price.GetText().c_str()), test.price ? Localised(test.price) : L"500");
        EXPECT_EQ(price.GetTextColour(), test.priceColour);
        stage.Sounds();
        stage.Tap(Input::KeyId::Enter);
        EXPECT_EQ(stage.DialogHeader(), Localised(test.header));
        EXPECT_EQ(stage.Sounds().back(), "tovak/GUI/shop_locked");
        stage.menu.stage.host->CloseModalDialog();
        stage.menu.Pump();
    }
    EXPECT_EQ(ReadSaveData().honour, 300u) << "nothing bought";
    EXPECT_EQ(stage.shop->GetQuestion(), nullptr);
}

// The only way on from the shop is Done, and a box's only answer its OK: the cancel keys and B leave both as they are.
TEST_F(ShopScreenTest, TheCancelKeysAndBChangeNothingInTheShopOrItsBoxes)
{
    ChangeSaveData([](ProfileSaveData& saveData) { saveData.purchased.insert("dart"_hash.value); });
    struct sDevice
    {
        const char* name;
        std::function<void()> cancel;
        std::function<void()> buy;
        std::function<void()> ok;
    };
    const auto key = [&](Input::KeyId id) { return [&, id] { stage.Tap(id); }; };
    const auto pad = [&](Platform::PadKey id) { return [&, id] { stage.menu.stage.TapPad(id), stage.menu.Pump(); }; };
    const sDevice devices[] = {
        {"Escape", key(Input::KeyId::Escape), key(Input::KeyId::Enter), key(Input::KeyId::Enter)},
        {"Backspace", key(Input::KeyId::Backspace), key(Input::KeyId::Enter), key(Input::KeyId::Enter)},
        {"B", pad(Platform::PadKey::B), pad(Platform::PadKey::X), pad(Platform::PadKey::A)},
    };
    // No box, "Already yours" and "Locked".
    const std::pair<const char*, const char*> boxes[] = {
        {"t_300", nullptr}, {"dart", "#shop_msg_owned_title"}, {"t_locked", "#shop_msg_locked_title"}};
    stage.Open();
    for (const auto& [id, header] : boxes)
        for (const sDevice& device : devices)
        {
            SCOPED_TRACE(testing::Message() << id << ", " << device.name);
            stage.Select(id);
            if (header)
                device.buy();
            device.cancel();
            device.cancel();
            EXPECT_TRUE(stage.IsOpen(*stage.shop));
            EXPECT_FALSE(stage.IsOpen(stage.shop->GetLoadout()));
            EXPECT_EQ(stage.shop->GetQuestion(), nullptr);
            EXPECT_EQ(stage.DialogHeader(), header ? Localised(header) : L"");
            if (!header)
                continue;
            device.ok();
            EXPECT_EQ(stage.DialogHeader(), L"");
            EXPECT_TRUE(stage.IsOpen(*stage.shop));
        }
    EXPECT_EQ(ReadSaveData().honour, 300u) << "nothing bought";
}

TEST(ShopMoves, RightWalksFromGridToGridThroughTheOneUpgrade)
{
    for (const bool pad : {false, true})
    {
        ShopStage stage;
        stage.Open();
        ASSERT_EQ(stage.shop->GetItems(1).size(), 1u) << "the upgrades hold one item";
        for (const char* next : {"grid0", "grid0", "grid1", "grid2"})
        {
            if (pad)
                stage.menu.stage.TapPad(Platform::PadKey::DpadRight), stage.menu.Pump();
            else
                stage.Tap(Input::KeyId::Right);
            EXPECT_TRUE(FrontEndStage::IsFocused(*stage.shop, next)) << next << (pad ? " by the pad" : "");
        }
    }
}

TEST_F(ShopScreenTest, ANegativeCostPaysHonourIn)
{
    stage.Open();
    Buy("t_gift");
    stage.Answer(true);
    const ProfileSaveData saveData = ReadSaveData();
    EXPECT_EQ(saveData.honour, 305u);
    EXPECT_EQ(saveData.honourTotal, 5u);
    EXPECT_TRUE(saveData.purchased.contains("t_gift"_hash.value));
}

// The question names the item it was asked about; a rebuild under it changes neither the item nor the price check.
TEST_F(ShopScreenTest, AConfirmationBuysTheItemAskedAboutOnlyWhileItIsStillForSale)
{
    stage.Open();
    Buy("t_300");
    stage.Select("t_gift");
    stage.menu.app.bus.Post(sMessage(MessageType::ContentAdded, 0, 0));
    stage.menu.Pump();
    stage.Answer(true);
    ProfileSaveData saveData = ReadSaveData();
    EXPECT_TRUE(saveData.purchased.contains("t_300"_hash.value));
    EXPECT_FALSE(saveData.purchased.contains("t_gift"_hash.value));
    EXPECT_EQ(saveData.honour, 0u);

    ChangeSaveData([](ProfileSaveData& data) { data.honour = 300; });
    for (const bool spentMeanwhile : {false, true})
    {
        SCOPED_TRACE(spentMeanwhile);
        Buy("t_300"); // Owned now: the box, no question.
        EXPECT_EQ(stage.DialogHeader(), Localised("#shop_msg_owned_title"));
        stage.menu.stage.host->CloseModalDialog();
        stage.menu.Pump();
    }
    ChangeSaveData([](ProfileSaveData& data) { data.honour = 500; });
    stage.menu.app.bus.Post(sMessage(MessageType::ContentAdded, 0, 0));
    stage.menu.Pump();
    Buy("t_500");
    ChangeSaveData([](ProfileSaveData& data) { data.honour = 100; }); // Spent elsewhere under the question.
    stage.Answer(true);
    saveData = ReadSaveData();
    EXPECT_FALSE(saveData.purchased.contains("t_500"_hash.value));
    EXPECT_EQ(saveData.honour, 100u);
}

TEST_F(ShopScreenTest, OwningEveryPricedItemAwardsTheAchievementOnce)
{
    ChangeSaveData([](ProfileSaveData& saveData) {
        saveData.honour = 10000;
        for (const auto& unlock : UnlocksManager::Instance().GetUnlocks())
            if (unlock.cost > 0 && unlock.id != "t_300"_hash)
                saveData.purchased.insert(unlock.id.value);
    });
    stage.Open();
    EXPECT_TRUE(ReadSaveData().trophiesAwarded.empty());
    Buy("t_300");
    stage.Answer(true);
    Buy("t_gift");
    stage.Answer(true);
    const ProfileSaveData saveData = ReadSaveData();
    EXPECT_EQ(std::ranges::count(saveData.trophiesAwarded, kAllPurchasedTrophy), 1);
}

TEST_F(ShopScreenTest, AnItemOutsideTheGridsStillCountsForTheAchievement)
{
    ChangeSaveData([](ProfileSaveData& saveData) {
        saveData.honour = 10000;
        for (const auto& unlock : UnlocksManager::Instance().GetUnlocks())
            if (unlock.cost > 0 && unlock.id != "t_300"_hash && unlock.category != "outfits"_hash)
                saveData.purchased.insert(unlock.id.value);
    });
    stage.AddUnlocks(R"(Unlocks = { { id = "t_style", category = "outfits", cost = 7 } })");
    stage.Open();
    Buy("t_300");
    stage.Answer(true);
    EXPECT_TRUE(ReadSaveData().trophiesAwarded.empty()) << "the fourth shop category has an item not bought";
}

TEST_F(ShopScreenTest, LeavingTheShopMarksEveryUnlockedItemSeen)
{
    stage.Open();
    const std::int32_t cell = stage.IndexOf("t_500");
    EXPECT_TRUE(stage.Cell(cell, "newImg").IsVisible());
    EXPECT_FALSE(stage.Cell(stage.IndexOf("t_locked"), "newImg").IsVisible()) << "not available";
    stage.shop->Close();
    stage.menu.Pump();
    EXPECT_FALSE(stage.IsOpen(*stage.shop));
    EXPECT_TRUE(ReadSaveData().seenInShop.contains("t_500"_hash.value));
    stage.Open();
    EXPECT_FALSE(stage.Cell(cell, "newImg").IsVisible());
}

// The catalogue's "unlocked" items are every player's from the start, though the profile lists none of them.
TEST_F(ShopScreenTest, WhatEveryPlayerOwnsFromTheStartIsOwnedOnAFreshProfile)
{
    stage.Open();
    const std::int32_t cell = stage.IndexOf("dart");
    EXPECT_TRUE(stage.shop->GetItems(0)[std::size_t(cell)].owned);
    EXPECT_TRUE(stage.Cell(cell, "icon").IsVisible());
    EXPECT_EQ(stage.Cell(cell, "icon").GetColour(), ShopColours::kGold);
    EXPECT_FALSE(stage.Cell(cell, "lockedImg").IsVisible());
    Buy("dart");
    EXPECT_EQ(stage.DialogHeader(), Localised("#shop_msg_owned_title"));
    stage.menu.stage.host->CloseModalDialog();
    stage.menu.Pump();
    stage.shop->Close();
    stage.menu.Pump();
    EXPECT_TRUE(ReadSaveData().seenInShop.contains("dart"_hash.value)) << "and no longer new";
}

TEST_F(ShopScreenTest, WithoutAProfileTheShopShowsDefaultsAndSellsNothing)
{
    stage.menu.profiles.reset();
    stage.Open();
    EXPECT_EQ(stage.Text(*stage.shop, "honourTotal"), L"0");
    Buy("t_gift");
    EXPECT_EQ(stage.shop->GetQuestion(), nullptr);
    EXPECT_EQ(stage.DialogHeader(), L"");
    stage.shop->Close();
    stage.menu.Pump();
}

} // namespace
