// What the player carries, presses and sees.
#include "sim/game/FogOfWarComponent.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/game/RadialPositions.h"
#include "sim/output/GameEvents.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace Sim;

namespace
{

class PlayerActions : public testing::Test
{
protected:
    void Run(const std::string& action, const char* subject = "player")
    {
        ASSERT_TRUE(level.Run("{ { " + action + " } }", subject));
    }

    TestLevel level{R"(
        item_type{ name = "hero", type = "player", physics = { fixed = true }, fogofwar = { revealradius = 100 },
                   inventory = { maxenergy = 10, consumables = { { name = "dart", maxcount = 5 },
                                                                 { name = "smoke", unlock = "smoke", slot = "up" } } } }
        item_type{ name = "lock", physics = { fixed = true }, usable = {} }
        player{ type = "hero", at = { 0, 16 } }  item{ type = "lock", at = { 500, 16 } })"};
    cPlayerInventoryComponent& inventory = *level.Player().GetInventory();
};

TEST_F(PlayerActions, CountsAreSetChangedAndRefilled)
{
    const std::pair<std::string, std::uint32_t> steps[] = {
        {"'SET', value = 1", 1}, {"'change', value = 2", 3}, {"'change', value = -1", 2}, {"'add', value = 1", 2},
        {"'reset'", 5},          {"'change', value = 9", 5},
    };
    for (const auto& [keys, count] : steps)
    {
        Run("Type = 'inventoryaction', name = 'dart', action = " + keys);
        EXPECT_EQ(inventory.GetItemCount("dart"_hash), count) << keys;
    }
}

TEST_F(PlayerActions, EnergyIsUsedAndDrainedUntilFilled)
{
    Run("Type = 'energyaction', type = 2, energy = 3");
    Run("Type = 'energyaction', type = 3, energy = 2");
    level.Step(60);
    EXPECT_NEAR(inventory.GetEnergy(), 5.0f, 0.01f);
    Run("Type = 'energyaction', type = 1");
    level.Step(60);
    EXPECT_EQ(inventory.GetEnergy(), 10.0f);
}

TEST_F(PlayerActions, UnlocksGoToThePlayerWhoeverIsTheSubject)
{
    Run("Type = 'equipitem'");
    Run("Type = 'unlockusable'", "lock");
    EXPECT_TRUE(level.External().Events<cUnlockItemEvent>().empty());

    level.Item("lock").SetValue("unlock"_hash, sValue("key"_hash));
    Run("Type = 'unlockusable'", "lock");
    Run("Type = 'unlockitem', unlock = 'cloak'", "");
    Run("Type = 'purchaseitem', unlock = 'boots'", "lock");
    Run("Type = 'equipitem', unlock = 'smoke'", "");
    EXPECT_EQ(level.External().Events<cUnlockItemEvent>().size(), 4u);
    EXPECT_FALSE(inventory.IsPurchased("cloak"_hash));
    EXPECT_TRUE(inventory.IsUnlocked("key"_hash) && inventory.IsPurchased("boots"_hash));
    EXPECT_EQ(inventory.GetRadialItem("up"_hash), "smoke"_hash);
}

TEST_F(PlayerActions, AnEquippedItemTakesTheRadialPositionOfItsSlot)
{
    SetRadialPositionLookup(
        [](cHashedString unlock) { return unlock == "smoke"_hash ? "down"_hash : cHashedString(); });
    Run("Type = 'equipitem', unlock = 'smoke'", "");
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), "smoke"_hash);
    EXPECT_EQ(inventory.GetRadialItem("up"_hash), cHashedString());

    inventory.AddToInventory("smoke"_hash, "left"_hash); // As a loadout places it.
    Run("Type = 'equipitem', unlock = 'smoke'", "");
    SetRadialPositionLookup({});
    EXPECT_EQ(inventory.GetRadialItem("left"_hash), "smoke"_hash) << "carried already, it keeps its place";
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString());
}

TEST_F(PlayerActions, GestureIsListenedForOnItsStickUntilCleared)
{
    const auto turnsRecognised = [&] {
        level.ClearEvents();
        for (float angle = 0.0f; angle < 2.0f; angle += 0.1f)
        {
            level.SetStick(angle);
            level.Step();
        }
        return level.CountEvents("player", "gesturesucceeded"_hash);
    };
    const std::string listen = "Type = 'listenforstickrotate', endangle = 1.5, errorangle = 0.3, stick = ";
    Run(listen + "'right'");
    EXPECT_EQ(turnsRecognised(), 0);
    Run(listen + "'Left'");
    EXPECT_EQ(turnsRecognised(), 1);
    Run("Type = 'cleargesture'");
    EXPECT_EQ(level.Player().GetControls()->GetGesture(), nullptr);
}

TEST_F(PlayerActions, EnablingControlsThatAreOnStillResetsThem)
{
    Run("Type = 'listenforstickrotate', endangle = 1.5, errorangle = 0.3, stick = 'left'");
    ASSERT_NE(level.Player().GetControls()->GetGesture(), nullptr);
    Run("Type = 'disablecontrol', disable = false, context = true");
    EXPECT_FALSE(level.Player().State().disabled);
    EXPECT_EQ(level.Player().GetControls()->GetGesture(), nullptr);
}

TEST_F(PlayerActions, RevealRadiusIsNeverCompoundedAndTheLookAngleLasts)
{
    const FogOfWarComponent& fog = *level.Player().GetFogOfWar();
    const auto view = [&] {
        return std::tuple(fog.revealRadius, fog.ignoreLineOfSight, fog.lookAngle, fog.lookDirection);
    };
    Run("Type = 'multiplyfow', multiplier = 2, lookangle = 1, lookdir = 2");
    Run("Type = 'multiplyfow', multiplier = 3, add = 5, needslos = false");
    EXPECT_EQ(view(), std::tuple(305.0f, true, 1.0f, 0.0f));
    Run("Type = 'multiplyfow', multiplier = -1, lookangle = 0, lookdir = 3");
    EXPECT_EQ(view(), std::tuple(305.0f, true, 0.0f, 3.0f));

    Run("Type = 'setlistenpos', target = { 0, 0.5 }");
    EXPECT_EQ(fog.GetListenPoint(), (Vect2{0, 0.5f}));
    Run("Type = 'setlistenpos', target = { 0, 0 }");
    EXPECT_EQ(fog.GetListenPoint(), fog.GetViewPoint());

    Run("Type = 'togglefow', val = true");
    EXPECT_TRUE(level.External().fogEnabled && level.External().fogDesaturation == 1.0f);
}

} // namespace
