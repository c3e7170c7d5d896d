#include "sim/core/Costume.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "support/game/TestGame.h"

#include <gtest/gtest.h>

namespace
{

sEquipSlotState Slot(const char* slot, const char* type, const char* equipped)
{
    return {cHashedString(slot), cHashedString(type), LocString(),
            equipped ? cHashedString(equipped) : cHashedString()};
}

// What a loadout confirmed in a level does at once, and what the start of a level does with its start parameters.
TEST(GameLoadout, TheSlotsDressAndEquipThePlayerAndAnEmptySlotLeavesItsPositionEmpty)
{
    TestGame game;
    Sim::cGameItem& player = *game.Simulation().GetPlayerItem(0);
    Sim::cPlayerInventoryComponent& inventory = *player.GetInventory();
    ASSERT_EQ(inventory.GetRadialItem("up"_hash), "dart"_hash);
    ASSERT_EQ(inventory.GetRadialItem("down"_hash), "noisemaker"_hash);

    game.Game().ApplyLoadout({});
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), "noisemaker"_hash) << "no loadout: what he starts with stays";
    game.Game().ApplyLoadout({Slot("slot_gadget_a", "gadget", "dart"), Slot("slot_gadget_b", "gadget", nullptr)});
    EXPECT_EQ(inventory.GetRadialItem("up"_hash), "dart"_hash);
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString()) << "the empty slot's position is cleared";

    game.Game().ApplyLoadout({Slot("slot_costume", "costume", "costume_shadow"),
                              Slot("slot_gadget_a", "gadget", "noisemaker"), Slot("slot_gadget_b", "gadget", nullptr)});
    ASSERT_NE(player.GetLoadout(), nullptr);
    EXPECT_EQ(player.GetLoadout()->id, "shadow"_hash);
    EXPECT_EQ(inventory.GetRadialItem("up"_hash), "noisemaker"_hash);
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString());

    game.Game().ApplyLoadout({Slot("slot_gadget_a", "gadget", "dart"), Slot("slot_gadget_b", "gadget", "unknown")});
    EXPECT_EQ(inventory.GetRadialItem("up"_hash), "dart"_hash);
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString()) << "an unknown unlock equips nothing";
    EXPECT_EQ(player.GetLoadout()->id, "shadow"_hash) << "no costume slot: the costume stays";
    for (int tick = 0; tick < 10; ++tick)
        game.Step();
}

TEST(GameLoadout, TheHandHoldsTheLoadoutsFirstItem)
{
    TestGame game;
    const Sim::cPlayerInventoryComponent& inventory = *game.Simulation().GetPlayerItem(0)->GetInventory();
    const std::pair<const char*, const char*> orders[] = {{"dart", "noisemaker"}, {"noisemaker", "dart"}};
    for (const auto& [first, second] : orders)
    {
        game.Game().ApplyLoadout({Slot("slot_costume", "costume", nullptr), Slot("slot_gadget_a", "gadget", first),
                                  Slot("slot_gadget_b", "gadget", second)});
        EXPECT_EQ(inventory.GetSelectedItem(), cHashedString(first)) << first << " first";
        EXPECT_EQ(inventory.GetRadialItem("up"_hash), cHashedString(first));
        EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString(second));
    }
    game.Game().ApplyLoadout({Slot("slot_gadget_a", "gadget", nullptr), Slot("slot_gadget_b", "gadget", "noisemaker")});
    EXPECT_EQ(inventory.GetSelectedItem(), "noisemaker"_hash) << "the first slot left empty";
}

TEST(GameLoadout, ALevelStartsWithTheLoadoutConfirmedBeforeIt)
{
    TestGame game;
    game.Unload();
    game.loadout = {Slot("slot_costume", "costume", "costume_shadow"), Slot("slot_gadget_a", "gadget", "dart")};
    game.Load();
    const Sim::cGameItem& player = *game.Simulation().GetPlayerItem(0);
    ASSERT_NE(player.GetLoadout(), nullptr);
    EXPECT_EQ(player.GetLoadout()->id, "shadow"_hash);
    EXPECT_EQ(player.GetInventory()->GetRadialItem("up"_hash), "dart"_hash);
    EXPECT_EQ(player.GetInventory()->GetRadialItem("down"_hash), cHashedString()) << "the shadow hides that slot";
}

} // namespace
