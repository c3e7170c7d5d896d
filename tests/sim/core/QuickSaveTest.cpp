#include "sim/core/QuickSave.h"

#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/game/SpawnPoints.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/Corruption.h"
#include "support/TestLevel.h"
#include "util/LocString.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Sim;

namespace
{

constexpr const char* kLevel = R"(
    floor{ y = 0 }
    item_type{ name = "hero", type = "player", physics = { radius = 16 }, combat = { maxhealth = 10 },
               inventory = { consumables = { { name = "dart", maxcount = 5 } } } }
    state_graph{ name = "hero", States = { { name = "idle" }, { name = "crouch" } } }
    item_type{ name = "door", physics = { fixed = true }, stategraph = { statefile = "door", defaultstate = "shut" } }
    state_graph{ name = "door", States = { { name = "shut" }, { name = "open", start = true } } }
    player{ type = "hero", at = { 0, 16 } }
    checkpoint{ Name = "roof", SpawnLocation = { 900, 16 }, FaceRight = false, StartAnim = "crouch",
                Region = { Type = "rectangle", Position = { 500, 0 }, Size = { 100, 100 } } }
    item{ type = "door", name = "front", at = { 200, 50 }, ItemGroups = { 3 }, GroupLinks = { { key = "own", value = 3 } } }
    item{ type = "door", name = "back", at = { 300, 50 } }
    item{ type = "crate", at = { -300, 16 } }
)";

cHashedString StateOf(const cGameItem& item)
{
    return item.GetStateGraph()->GetCurrentState();
}

} // namespace

TEST(QuickSave, RestoreBringsBackTheLevelAndPutsThePlayerAtTheCheckpoint)
{
    TestLevel level(kLevel);
    cSimulation& simulation = level.Simulation();
    level.Player().PlaceInState({550, 16}, {});
    level.Player().GetInventory()->UseConsumable("dart"_hash);
    level.Item("front").GoToState("open"_hash);
    level.Item("front").State().counters.Set("knocks"_hash, 2.0f);
    level.Item("front").FindLinkedCounterSet("own"_hash)->Set("opened"_hash, 1.0f);
    simulation.GetCounters().Set("coins"_hash, 4.0f);
    simulation.GetSpawnPoints()->Add({1, 2});
    simulation.GetRandom().Next();
    simulation.AddScore(50, {}, {}, false);
    level.Step(10);
    const sSimState saved = simulation.State();
    const std::vector<std::uint8_t> bytes = level.Save();

    level.Player().GetCombat()->SetDead(true);
    level.Player().GetInventory()->UseConsumable("dart"_hash);
    simulation.GetRegistry().RetireItem(level.Item("crate").GetId());
    level.Spawn(R"({ type = "door", name = "late", at = { 0, 300 } })");
    simulation.GetCounters().Set("coins"_hash, 9.0f);
    simulation.GetPersistentCounters().Set("deaths"_hash, 1.0f);
    simulation.GetRandom().Next();
    simulation.SetTimeScale(0.5f, 0.0f);
    level.Step(300);
    ASSERT_TRUE(level.Restore(bytes));

    const cGameItem& player = level.Player();
    EXPECT_EQ(player.GetPosition(), (Vect2{900, 16}));
    EXPECT_FALSE(player.IsFacingRight());
    EXPECT_EQ(StateOf(player), "crouch"_hash);
    EXPECT_FALSE(player.IsDead());
    EXPECT_EQ(player.GetCombat()->GetHealth(), 10.0f);
    EXPECT_EQ(player.GetInventory()->GetItemCount("dart"_hash), 4u);
    EXPECT_EQ(simulation.GetRegistry().GetPlayerItems().size(), 1u);

    EXPECT_EQ(StateOf(level.Item("front")), "open"_hash);
    EXPECT_EQ(StateOf(level.Item("back")), "shut"_hash);
    EXPECT_EQ(level.Item("front").State().counters.Get("knocks"_hash), 2.0f);
    EXPECT_EQ(level.Item("front").FindLinkedCounterSet("own"_hash)->Get("opened"_hash), 1.0f);
    EXPECT_NEAR(level.Position("crate").x, -300.0f, 0.01f);
    EXPECT_EQ(level.FindItem("late"), nullptr);

    EXPECT_EQ(simulation.GetTickCount(), 10u);
    EXPECT_EQ(simulation.GetTimeScale(), 1.0f);
    EXPECT_EQ(simulation.GetRandom().state, saved.random.state);
    EXPECT_EQ(simulation.State().record.score, 50);
    EXPECT_EQ(simulation.State().checkpoint, "roof");
    EXPECT_EQ(simulation.GetCounters().Get("coins"_hash), 4.0f);
    EXPECT_EQ(simulation.GetPersistentCounters().Get("deaths"_hash), 1.0f);
    EXPECT_EQ(simulation.GetSpawnPoints()->GetPoints().size(), 1u);
}

TEST(QuickSave, WhatWasPlayedBeforeARestoreLeavesNoTrace)
{
    TestLevel level(kLevel);
    const std::vector<std::uint8_t> bytes = level.Save();
    const auto replay = [&] {
        EXPECT_TRUE(level.Restore(bytes));
        level.Step(60);
        return level.StateHash();
    };
    const std::uint64_t first = replay();
    level.Spawn(R"({ type = "crate", at = { 0, 300 } })");
    level.Player().PlaceInState({550, 16}, {});
    level.Step(200);
    EXPECT_EQ(replay(), first);
}

TEST(QuickSave, DamagedBytesAreRefusedWholeAndTheLevelRunsOn)
{
    TestLevel level(kLevel);
    const std::vector<std::uint8_t> good = level.Save();
    level.Step(30);
    const std::uint64_t before = level.StateHash();
    ExpectSurvivesCorruption(good, [&](std::span<const std::uint8_t> bytes) {
        if (std::ranges::equal(bytes, good))
            return true;
        EXPECT_FALSE(level.Restore({bytes.begin(), bytes.end()}));
        return false;
    });
    EXPECT_EQ(level.StateHash(), before);
}

TEST(QuickSave, SnapshotThatDoesNotFitTheLevelIsRefused)
{
    const std::function<void(QuickSave::sSnapshot&)> misfits[] = {
        [](auto& snapshot) { snapshot.levelName = "other"; },
        [](auto& snapshot) { snapshot.items[1].type = "unknown"_hash; },
        [](auto& snapshot) { snapshot.items[1].id = snapshot.items[0].id; },
        [](auto& snapshot) { snapshot.nextItemId = 1; },
        [](auto& snapshot) { snapshot.nextItemId = 0x7FFFFFFF; },
        [](auto& snapshot) { snapshot.state.time.fraction = std::numeric_limits<float>::quiet_NaN(); },
        [](auto& snapshot) { snapshot.state.time.fraction = std::numeric_limits<float>::infinity(); },
        [](auto& snapshot) { snapshot.state.time.fraction = -1.0e30f; },
        [](auto& snapshot) { snapshot.state.time.fraction = -0.001f; },
        [](auto& snapshot) { snapshot.state.time.fraction = kTickSeconds; },
        [](auto& snapshot) { snapshot.state.result.time.fraction = std::numeric_limits<float>::quiet_NaN(); },
        [](auto& snapshot) { snapshot.state.timeStop = std::numeric_limits<float>::infinity(); },
        [](auto& snapshot) { snapshot.items[1].state.freezeTime = std::numeric_limits<float>::quiet_NaN(); },
    };
    TestLevel level(kLevel);
    const std::uint64_t before = level.StateHash();
    for (const auto& spoil : misfits)
    {
        QuickSave::sSnapshot snapshot;
        level.Simulation().SaveState(snapshot);
        spoil(snapshot);
        EXPECT_FALSE(level.Restore(QuickSave::WriteSnapshot(snapshot)));
        EXPECT_EQ(level.StateHash(), before);
    }
}
