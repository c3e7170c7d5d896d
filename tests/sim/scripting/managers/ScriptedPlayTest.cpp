#include "sim/core/GameItemRegistry.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/TriggerManager.h"
#include "support/sim/ScriptedLevel.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

const std::string kHero = R"(
    item_type{ name = "hero", type = "player", physics = { fixed = true },
               inventory = { consumables = { { name = "dart", slot = "attack", maxcount = 3 } } } }
    player{ type = "hero", at = { -500, 50 } }
    box = { Type = 2, Position = { 0, 0 }, Size = { 100, 100 } }
)";

constexpr const char* kSendGate = "{ { Type = 'sendsimevent', event = 'gate' } }";

void Visit(TestLevel& level, Vect2 point)
{
    level.Player().GetPhysics()->SetPosition(point, false);
    level.Step();
}

TEST(ScriptedPlay, EventSentAgainByATriggerFiresEachTriggerOnce)
{
    ScriptedLevel level(kHero + R"(actions{
        { Type = "spawntrigger", TriggerCount = 1, TriggerEvent = -394921557,
          Actions = { note("first"), { Type = "sendsimevent", event = "gate" } } },
        { Type = "spawntrigger", TriggerCount = 1, TriggerEvent = -394921557, Actions = { note("second") } } })");
    level.Run(kSendGate, "player");
    EXPECT_EQ(level.TakeNotes(), "first second");
    EXPECT_EQ(level.Simulation().GetTriggerManager()->CountTriggers(), 0u);
}

TEST(ScriptedPlay, CheckpointRefillsOnlyTheFirstTime)
{
    ScriptedLevel level(kHero + "checkpoint{ Name = 'a', triggercount = 3, triggerevent = 'gate', RefillAmmo = true }");
    cPlayerInventoryComponent& inventory = *level.Player().GetInventory();
    for (const std::uint32_t darts : {3u, 1u})
    {
        inventory.SetItemCount("dart"_hash, 1);
        level.Run(kSendGate, "player");
        EXPECT_EQ(inventory.GetItemCount("dart"_hash), darts);
    }
}

TEST(ScriptedPlay, DamagedSaveLeavesTheTriggersArmed)
{
    ScriptedLevel level(kHero + R"(actions{ { Type = "spawnregiontrigger", Region = box, TriggerCount = 2,
                                              EnterActions = { note("in") }, ExitActions = { note("out") } } })");
    Visit(level, {50, 50});
    std::vector<std::uint8_t> save = level.Save();
    save[save.size() - 40] ^= 1;
    EXPECT_FALSE(level.Restore(save));
    Visit(level, {500, 50});
    EXPECT_EQ(level.TakeNotes(), "in out");
}

TEST(ScriptedPlay, TaggedRegionNoticesItemsThatComeAndGo)
{
    ScriptedLevel level(R"(
        item_type{ name = "post", physics = { fixed = true } }
        actions{ { Type = "spawnregiontrigger", TriggerTag = "heavy", TriggerCount = -1,
                   Region = { Type = 3, Radius = 100 }, EnterActions = { note("in") }, ExitActions = { note("out") } } })");
    level.Step();
    const ItemId post = level.Spawn("{ type = 'post', at = { 0, 0 }, tags = 'heavy' }").GetId();
    level.Step();
    EXPECT_EQ(level.TakeNotes(), "in");
    level.Simulation().GetRegistry().RetireItem(post);
    level.Step();
    EXPECT_EQ(level.TakeNotes(), "out");
}

TEST(ScriptedPlay, LevelRunsFromItsStartToItsEnd)
{
    ScriptedLevel level(kHero + R"(actions{
        { Type = "spawnobjective", name = "escape", active = true, visible = true },
        { Type = "spawnregiontrigger", Region = box, TriggerCount = 1, EnterActions = {
            { Type = "updateobjective", name = "escape", action = "complete" },
            { Type = "timedseq", Sequence = { Ticks = 10, Actions = {
                { Type = "setgameover", result = 1, movie = "ending" }, { Type = "setgameover", result = 2 } } } } } } })");
    const sSimState& state = level.Simulation().State();
    Visit(level, {50, 50});
    EXPECT_EQ(level.StepUntil([&] { return state.result.IsOver(); }), 10);
    EXPECT_EQ(state.result.result, 1);
    EXPECT_EQ(state.result.movie, "ending");
    EXPECT_EQ(state.result.time.ticks, 11u);
    EXPECT_EQ(state.record.score, 1000);
    EXPECT_EQ(level.Log().Count("game is already over due to result 1, skipping action."), 1);
}

} // namespace
