#include "sim/core/GameItem.h"
#include "sim/core/Snapshot.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

using namespace Sim;

namespace
{

class Inventory : public testing::Test
{
protected:
    TestLevel level{R"(
        floor{ y = 0 }
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, inventory = {
            capacitymultiplier = 1.5, maxenergy = 10, energyregenrate = 6, energyregendelay = 0.5,
            consumables = { { name = "dart", slot = "attack", maxcount = 3, cooldown = 0.49 },
                            { name = "pebble", slot = "distract", maxcount = 0, infiniteammo = true },
                            { name = "spike", slot = "attack", maxcount = 2, unlock = "spike" } } } }
        item_type{ name = "club", physics = { radius = 4 }, pickup = { charges = 2 } }
        player{ type = "hero", at = { 0, 16 }, facing = "left" }
        item{ type = "club", name = "far", at = { 90, 4 } }
        item{ type = "club", name = "near", at = { 50, 4 } })"};
    cPlayerInventoryComponent& inventory = *level.Player().GetInventory();
};

} // namespace

TEST_F(Inventory, ConsumableCoolsDownRunsOutAndIsRefilledToItsCapacity)
{
    EXPECT_EQ(inventory.GetSelectedItem(), "dart"_hash);
    inventory.UseConsumable("dart"_hash);
    inventory.UseConsumable("dart"_hash);
    EXPECT_EQ(inventory.GetItemCount("dart"_hash), 4u);
    EXPECT_EQ(level.StepUntil([&] { return inventory.CanUseConsumable("dart"_hash); }), 30);

    inventory.AddItemCount("dart"_hash, -100);
    EXPECT_FALSE(inventory.CanUseConsumable("dart"_hash));
    EXPECT_TRUE(inventory.CanUseConsumable("pebble"_hash));

    inventory.Refill();
    inventory.AddItemCount("dart"_hash, 1);
    EXPECT_EQ(inventory.GetItemCount("dart"_hash), 5u);
    EXPECT_EQ(level.External().Events<cGenericFloaterEvent>().size(), 1u);
}

TEST_F(Inventory, BoughtConsumableTakesOverItsRadialPosition)
{
    inventory.SetItemCount("spike"_hash, 1);
    EXPECT_EQ(inventory.GetItemCount("spike"_hash), 0u);

    inventory.UnlockItem("spike"_hash, true);
    inventory.UnlockItem("spike"_hash, true);
    EXPECT_EQ(level.External().Events<cUnlockItemEvent>().size(), 1u);
    EXPECT_TRUE(inventory.IsUnlocked("spike"_hash));
    EXPECT_FALSE(inventory.IsPurchased("spike"_hash));

    inventory.PurchaseItem("spike"_hash);
    inventory.AddToInventory("spike"_hash, {});
    EXPECT_EQ(inventory.GetRadialItem("attack"_hash), "spike"_hash);
    EXPECT_EQ(inventory.GetSelectedItem(), "spike"_hash);
    EXPECT_FALSE(inventory.CanUseConsumable("dart"_hash));
}

TEST_F(Inventory, EnergyComesBackOnlyAfterTheDelay)
{
    inventory.SetEnergyDrain(60.0f);
    level.Step(4);
    inventory.SetEnergyDrain(0.0f);
    level.Step(29);
    EXPECT_NEAR(inventory.GetEnergy(), 6.0f, 1e-4f);
    level.Step(60);
    EXPECT_EQ(inventory.GetEnergy(), 10.0f);
}

TEST_F(Inventory, NearestPickupIsCarriedThrownAndWornOut)
{
    inventory.PickUpNearest(40.0f);
    EXPECT_EQ(inventory.GetHeldItem(), nullptr);
    inventory.PickUpNearest(200.0f);
    ASSERT_EQ(inventory.GetHeldItem(), &level.Item("near"));
    level.Step(5);
    EXPECT_EQ(level.Position("near"), level.Position("player"));

    inventory.DropHeldItem({20, 50}, {600, 0}, {});
    level.Step(3);
    EXPECT_NEAR(level.Position("near").x, -50.0f, 1.0f);

    inventory.PickUpNearest(85.0f);
    inventory.UsePickupCharge();
    EXPECT_NE(inventory.GetHeldItem(), nullptr);
    inventory.UsePickupCharge();
    level.Step();
    EXPECT_EQ(level.FindItem("near"), nullptr);
}

TEST_F(Inventory, BlockCutShortIsRefusedAndLeavesTheInventoryAsItWas)
{
    QuickSave::sItemSnapshot record, before, after;
    inventory.SaveState(record);
    record.inventory.pop_back();
    inventory.UseConsumable("dart"_hash);
    inventory.SaveState(before);

    inventory.RestoreState(record);
    inventory.SaveState(after);
    EXPECT_EQ(after.inventory, before.inventory);
    EXPECT_EQ(level.Log().Count("Could not restore the inventory"), 1);
}

TEST(InventoryAtTheStart, ThePlayerStartsWithWhatTheProfileGives)
{
    const char* source = R"(
        floor{ y = 0 }
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, inventory = {
            consumables = { { name = "spike", slot = "attack", maxcount = 2, unlock = "spike" } } } }
        player{ type = "hero", at = { 0, 16 } })";
    {
        const TestLevel given(source, {.adjustParams = [](sLevelStartParams& params) {
                                  params.unlocked = {"map"_hash};
                                  params.purchased = {"spike"_hash};
                              }});
        const cPlayerInventoryComponent& inventory = *given.Player().GetInventory();
        EXPECT_EQ(inventory.GetRadialItem("attack"_hash), "spike"_hash) << "a bought consumable is carried";
        EXPECT_TRUE(inventory.IsUnlocked("map"_hash));
        EXPECT_FALSE(inventory.IsPurchased("map"_hash));
    }
    const TestLevel everything(source,
                               {.adjustParams = [](sLevelStartParams& params) { params.everythingUnlocked = true; }});
    EXPECT_TRUE(everything.Player().GetInventory()->IsPurchased("anything"_hash));
}
