#include "profile/ProfileManager.h"
#include "screens/campaign/LoadoutScreen.h"
#include "screens/campaign/ShopScreen.h"
#include "screens/campaign/base/PlayStage.h"
#include "screens/frontend/FrontEndStage.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "ui/widgets/Grid.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Input::EventKind;
using Input::KeyId;

/// The shop that the in-game screen opens over the foundry, with a profile that owns the noisemaker and can pay for
/// the soft soles.
class ShopInPlay : public ::testing::Test
{
protected:
    ShopInPlay()
    {
        StartupOptions().platformServices = false;
        profiles.emplace(play.bus);
        profiles->EnableStorage(0);
        play.bus.Dispatch();
        ProfileSaveData saveData;
        profiles->GetSaveData(saveData);
        saveData.honour = 3;
        saveData.unlocked.insert("soft_soles"_hash.value);
        saveData.GrantPurchase("noisemaker"_hash.value);
        profiles->SetSaveData(0, saveData, false);
    }
    ~ShopInPlay() override
    {
        profiles.reset();
        StartupOptions().platformServices = true;
    }

    void Tap(KeyId key)
    {
        play.Key(EventKind::KeyPress, key);
        play.Key(EventKind::KeyRelease, key);
        play.Frame();
    }
    ShopScreen& Shop() const { return play.Screen().GetShop(); }
    LoadoutScreen& Loadout() const { return Shop().GetLoadout(); }
    Sim::cPlayerInventoryComponent& Inventory() const
    {
        return *play.Game().GetSimulation().GetPlayerItem(0)->GetInventory();
    }
    void SelectInFirstGrid(cHashedString id) const
    {
        const auto& items = Shop().GetItems(0);
        const auto found =
            std::ranges::find(items, id, [](const ShopScreen::ShopItem& item) { return item.unlock.id; });
        ASSERT_NE(found, items.end());
        auto& grid = static_cast<UI::DuloGrid&>(FrontEndStage::Find(Shop(), "grid0"));
        grid.SetSelection(std::int32_t(found - items.begin()), Shop().playerController, false);
    }

    PlayStage play;
    std::optional<ProfileManager> profiles;
};

TEST_F(ShopInPlay, APurchaseAndAConfirmedLoadoutReachThePlayerAtOnce)
{
    ASSERT_EQ(Inventory().GetRadialItem("up"_hash), "dart"_hash);
    ASSERT_EQ(Inventory().GetRadialItem("down"_hash), "noisemaker"_hash);
    play.Screen().OpenShop();
    play.Frame();
    ASSERT_TRUE(Shop().IsScreenActive());
    SelectInFirstGrid("soft_soles"_hash);
    Tap(KeyId::Enter);
    Tap(KeyId::Enter); // Yes.
    EXPECT_TRUE(Inventory().IsPurchased("soft_soles"_hash));
    EXPECT_TRUE(Inventory().IsUnlocked("soft_soles"_hash));

    static_cast<UI::DuloButton&>(FrontEndStage::Find(Shop(), "doneBtn"))
        .Click({.kind = EventKind::KeyRelease, .key = std::uint32_t(KeyId::Enter)});
    play.Frame();
    Tap(KeyId::Enter); // Yes: the loadout, holding what the player holds.
    ASSERT_TRUE(Loadout().IsScreenActive());
    ASSERT_EQ(Loadout().GetActiveSlots().size(), 3u);
    EXPECT_EQ(Loadout().GetActiveSlots()[1].equipped, "dart"_hash);
    EXPECT_EQ(Loadout().GetActiveSlots()[2].equipped, "noisemaker"_hash);
    Tap(KeyId::Enter); // No costume to wear: on to the first gadget.
    ASSERT_EQ(Loadout().GetCurrentStep(), 1u);
    Tap(KeyId::Right);
    Tap(KeyId::Enter);
    ASSERT_EQ(Loadout().GetCurrentStep(), 2u);
    Tap(KeyId::Left);
    EXPECT_EQ(Loadout().GetActiveSlots()[2].equipped, "dart"_hash);
    Tap(KeyId::Enter);
    ASSERT_NE(Loadout().GetQuestion(), nullptr);
    Tap(KeyId::Enter); // Yes.
    EXPECT_FALSE(Shop().IsScreenActive());
    EXPECT_EQ(Inventory().GetRadialItem("up"_hash), "noisemaker"_hash);
    EXPECT_EQ(Inventory().GetRadialItem("down"_hash), "dart"_hash);
}

} // namespace
