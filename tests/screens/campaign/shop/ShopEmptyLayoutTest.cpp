#include "screens/campaign/shop/ShopStage.h"

#include <gtest/gtest.h>

namespace
{

// No layouts and no catalogue: the handles stay unbound, and every path of both screens goes on quietly.
TEST(ShopEmptyLayout, BothScreensRunWithoutAnyElement)
{
    ShopStage stage(FrontEndStage::Data::None);
    ChangeSaveData([](ProfileSaveData& saveData) {
        saveData.honour = 50;
        saveData.purchased.insert("dart"_hash.value);
    });
    stage.Open();
    for (const Input::KeyId key : {Input::KeyId::Enter, Input::KeyId::Down, Input::KeyId::Right, Input::KeyId::Up,
                                   Input::KeyId::Left, Input::KeyId::Escape})
        stage.Tap(key);
    stage.menu.stage.TapPad(Platform::PadKey::X);
    stage.menu.stage.TapPad(Platform::PadKey::Y);
    stage.menu.app.bus.Post(sMessage(MessageType::ContentAdded, 0, 0));
    stage.menu.app.bus.Post(sMessage(MessageType::ControllersChanged, 0, 0));
    stage.menu.Pump();

    LoadoutScreen& loadout = stage.shop->GetLoadout();
    loadout.levelParams = &stage.params;
    stage.menu.stage.host->GetManager().ActivateForm(loadout.GetScreenId());
    stage.menu.Pump();
    for (const Input::KeyId key : {Input::KeyId::Down, Input::KeyId::Enter, Input::KeyId::Escape})
        stage.Tap(key);
    stage.menu.stage.TapPad(Platform::PadKey::A);
    stage.menu.stage.TapPad(Platform::PadKey::B);
    loadout.OnConfirmed(1);
    stage.menu.Pump();
    EXPECT_TRUE(loadout.confirmed);
    EXPECT_TRUE(stage.params.loadout.empty()) << "without data there are no slots";
    stage.shop->Close();
    stage.menu.Pump();
}

} // namespace
