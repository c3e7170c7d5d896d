#include "screens/campaign/shop/ShopStage.h"
#include "support/gpu/ReferenceImage.h"
#include "support/screens/VirtualPad.h"
#include "util/Message.h"

#include <gtest/gtest.h>

namespace
{

TEST(ShopPicture, TheShopWithAnOwnedItemAndADearOne)
{
    ShopStage stage;
    stage.AddUnlocks(ShopStage::kTestUnlocks);
    stage.Unlock({"dart", "noisemaker", "soft_soles", "quiet_soles", "costume_shadow", "t_500"});
    ChangeSaveData([](ProfileSaveData& saveData) {
        saveData.honour = 4;
        saveData.purchased.insert("dart"_hash.value);
        saveData.seenInShop.insert("noisemaker"_hash.value);
    });
    stage.Open();
    stage.Select("t_500");
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/shop", "shop"), "");
}

TEST(ShopPicture, WithAPadInTheButtonsAndThePromptShowItsButtons)
{
    ShopStage stage;
    FrontEndStage::LoadGlyphFonts();
    VirtualPad pad(stage.menu.stage.input, stage.menu.app.bus);
    ASSERT_TRUE(pad.IsConnected()) << SDL_GetError();
    stage.menu.stage.host->OnMessage(sMessage(MessageType::ControllersChanged));
    stage.menu.app.bus.Dispatch();
    stage.Unlock({"dart", "noisemaker"});
    stage.Open();
    stage.Select("noisemaker");
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/shop", "shop_pad"), "");
}

TEST(ShopPicture, TheLoadoutOnItsSecondStep)
{
    ShopStage stage;
    ChangeSaveData([](ProfileSaveData& saveData) {
        for (const char* id : {"dart", "noisemaker"})
            saveData.purchased.insert(cHashedString(id).value);
    });
    stage.Open();
    stage.OpenLoadout();
    stage.Tap(Input::KeyId::Enter);
    EXPECT_EQ(MismatchFromReference(stage.menu.stage.Draw(), "screens/campaign/shop", "loadout"), "");
}

} // namespace
