#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Snapshot.h"
#include "sim/output/GameEvents.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/Checkpoint.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/scripting/triggers/ActionTriggers.h"
#include "support/Corruption.h"
#include "support/sim/ScriptedLevel.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

class TriggerLevel : public ScriptedLevel
{
public:
    explicit TriggerLevel(const std::string& source)
        : ScriptedLevel(R"(
            item_type{ name = "hero", type = "player", physics = { radius = 16, fixed = true } }
            item_type{ name = "post", physics = { radius = 16, fixed = true } }
            state_graph{ name = "hero", States = { { name = "idle" }, { name = "dead", tags = "dead" } } }
            player{ type = "hero", at = { -500, 50 } }
            box = { Type = 2, Position = { 0, 0 }, Size = { 100, 100 } }
            function region_trigger(t)
                t.Type, t.Region = "spawnregiontrigger", t.Region or box
                t.EnterActions, t.ExitActions = { note("in:$who") }, { note("out:$who") }
                actions{ t }
            end
        )" + source)
    {
    }

    TriggerManager& Triggers() { return *Simulation().GetTriggerManager(); }

    /// Gives the notes of the ticks that the item spends there.
    std::string Visit(Vect2 point, const char* item = "player", int ticks = 1)
    {
        Item(item).GetPhysics()->SetPosition(point, false);
        Step(ticks);
        return TakeNotes();
    }

    void Send(cHashedString event, ItemId item = kNoItem)
    {
        Simulation().SendEvent(cGenericEvent(Simulation(), item, {}, event));
    }
};

constexpr Vect2 kInside{50, 50};
constexpr Vect2 kOutside{-500, 50};

TEST(RegionTrigger, FiresOnEachCrossingUntilItsCountIsUsed)
{
    TriggerLevel level("region_trigger{ TriggerCount = 2 }  region_trigger{ TriggerCount = -1, "
                       "Region = { Type = 1, Position = { 50, 50 } } }");
    EXPECT_EQ(level.Visit({-10, 50}), "");
    EXPECT_EQ(level.Visit({100, 50}), "in:hero");
    EXPECT_EQ(level.Visit({101, 50}), "out:hero");
    EXPECT_EQ(level.Visit({50, 50}), "");
    EXPECT_EQ(level.Triggers().CountTriggers(), 1u);
}

TEST(RegionTrigger, IntersectAllNeedsEveryoneToEnterAndEveryoneToLeave)
{
    TriggerLevel level(R"(
        item{ type = "post", name = "a", tags = "pair", at = { -500, 0 } }
        item{ type = "post", name = "b", tags = "pair", at = { -600, 0 } }
        region_trigger{ TriggerCount = -1, TriggerTag = "pair", IntersectAll = true })");
    EXPECT_EQ(level.Visit(kInside), "");
    EXPECT_EQ(level.Visit(kInside, "a"), "");
    EXPECT_EQ(level.Visit(kInside, "b"), "in:post");
    EXPECT_EQ(level.Visit(kOutside, "a"), "");
    level.Simulation().GetRegistry().RetireItem(level.Item("b").GetId());
    level.Step(2);
    EXPECT_EQ(level.TakeNotes(), "out:nobody");
}

TEST(RegionTrigger, EntryBelongsToTheFirstItemInsideOrWithIntersectAllTheLast)
{
    for (const auto& [intersectAll, who] : {std::pair{"false", "in:post"}, std::pair{"true", "in:stake"}})
    {
        TriggerLevel level(std::string(R"(
            item_type{ name = "stake", physics = { radius = 16, fixed = true } }
            item{ type = "post", tags = "pair", at = { 50, 50 } }
            item{ type = "stake", tags = "pair", at = { 60, 50 } }
            region_trigger{ TriggerCount = 1, TriggerTag = "pair", IntersectAll = )") +
                           intersectAll + " }");
        level.Step();
        EXPECT_EQ(level.TakeNotes(), who) << "IntersectAll = " << intersectAll;
    }
}

TEST(DistanceTrigger, WaitsOutItsDelayAndCooldownAndRetiresWithItsItem)
{
    TriggerLevel level(R"(item{ type = "post", at = { 50, 50 }, SpawnActions = {
        { Type = "spawndistancetrigger", count = -1, distance = 100, delay = 0.49, cooldown = 1.99,
          enteractions = { note("in:$who@$tick") }, exitactions = { note("out@$tick") } } } })");
    EXPECT_EQ(level.Visit({0, 50}, "player", 20), "");
    EXPECT_EQ(level.Visit({-50, 50}, "player", 1), "");
    EXPECT_EQ(level.Visit({0, 50}, "player", 31), "in:post@52");
    EXPECT_EQ(level.Visit(kOutside, "player", 200), "out@202");
    EXPECT_EQ(level.Log().Count("DistanceTrigger::Execute -- EXIT [0]"), 1);

    level.Simulation().GetRegistry().RetireItem(level.Item("post").GetId());
    level.Step(120);
    EXPECT_EQ(level.Triggers().CountTriggers(), 0u);
}

TEST(DistanceTrigger, CoolsDownAfterFiringInTheFirstSlowTick)
{
    TriggerLevel level(R"(actions{ { Type = "adjustsimspeed", targetspeed = 0.25 } }
        item{ type = "post", at = { -450, 50 }, SpawnActions = {
            { Type = "spawndistancetrigger", count = -1, distance = 100, cooldown = 10,
              enteractions = { note("in") }, exitactions = { note("out") } } } })");
    EXPECT_EQ(level.Visit({-500, 50}, "player", 2), "in");
    EXPECT_EQ(level.Visit(kInside, "player", 20), "");
}

TEST(ConditionTrigger, CountLimitsFiringsButZeroThatFiresHasNoLimit)
{
    TriggerLevel level(R"(actions{
        { Type = "spawntrigger", TriggerCount = 2, Actions = { note("two") } },
        { Type = "spawntrigger", Actions = { note("zero") } },
        { Type = "spawntrigger", Condition = no, Actions = { note("never") } } })");
    level.Step(3);
    EXPECT_EQ(level.TakeNotes(), "two zero two zero zero");
    EXPECT_EQ(level.Triggers().CountTriggers(), 1u);
}

TEST(ConditionTrigger, EventSentFromItsOwnActionsFiresEachTriggerOnce)
{
    TriggerLevel level(R"(actions{
        { Type = "spawntrigger", TriggerCount = 1, TriggerEvent = -394921557, Actions = { note("first:$who") } },
        { Type = "spawntrigger", TriggerCount = 1, TriggerEvent = -394921557, Actions = { note("second:$who") } } })");
    level.Step();
    level.OnNote([&](const std::string&) { level.Send("gate"_hash); });
    level.Send("gate"_hash, level.Player().GetId());
    EXPECT_EQ(level.TakeNotes(), "first:hero second:nobody");
    EXPECT_EQ(level.Triggers().CountTriggers(), 0u);
}

TEST(ConditionTrigger, PassTestsTheTriggersThatItBeganWith)
{
    TriggerLevel level(R"(actions{
        { Type = "spawntrigger", TriggerCount = 1, Actions = { { Type = "despawntrigger", Tag = "doomed" },
            { Type = "spawntrigger", TriggerCount = 1, Actions = { note("new@$tick") } } } },
        { Type = "spawntrigger", TriggerCount = -1, Tags = { "doomed" }, Actions = { note("doomed@$tick") } } })");
    level.Step(3);
    EXPECT_EQ(level.TakeNotes(), "doomed@1 new@2");
}

TEST(ItemTriggers, AnswerOnlyForTheirOwnItem)
{
    TriggerLevel level(R"(item{ type = "post", at = { 0, 0 }, DeathActions = { note("died:$who") } })");
    for (const char* item : {"player", "post", "post"})
        level.Simulation().SendEvent(cDeathEvent(level.Simulation(), level.Item(item).GetId(), {}, {}, kNoItem));
    EXPECT_EQ(level.TakeNotes(), "died:post");
}

TEST(Trigger, TidiesItsTextAndPath)
{
    TriggerLevel level("");
    ConditionActionTrigger trigger(level.Simulation(), nullptr, 1);
    trigger.SetText("<door>");
    trigger.SetPath("a||b|");
    EXPECT_EQ(trigger.GetText(), "(door)");
    EXPECT_EQ(trigger.GetPath(), (std::vector<std::string>{"a", "b"}));
}

constexpr const char* kSequence = R"(actions{ { Type = "timedseq", Tags = { "seq" }, Sequence = {
    Ticks = 30, TriggerCount = 2, Actions = { note("a@$tick") }, Next = { Ticks = 10, Actions = { note("b@$tick") } } } } })";

TEST(TimedSequence, KeepsItsPaceAcrossARestore)
{
    TriggerLevel level(kSequence);
    level.Step(45);
    const auto save = level.Save();
    level.Step(100);
    EXPECT_EQ(level.TakeNotes(), "a@30 a@60 b@70");
    ASSERT_TRUE(level.Restore(save));
    level.Step(100);
    EXPECT_EQ(level.TakeNotes(), "a@60 b@70");
}

TEST(TimedSequence, EndsWhenItsTagIsDespawned)
{
    TriggerLevel level(kSequence);
    level.Step(45);
    level.Run("{ { Type = 'despawntrigger', Tag = 'seq' } }");
    level.Step(100);
    EXPECT_EQ(level.TakeNotes(), "a@30");
}

TEST(TriggerSaves, RestoredRegionTriggerStartsOutsideWithWholeVisitsLeft)
{
    TriggerLevel level("region_trigger{ TriggerCount = 4 }  region_trigger{ TriggerCount = 2 }");
    EXPECT_EQ(level.Visit(kInside), "in:hero in:hero");
    ASSERT_TRUE(level.Restore(level.Save()));
    EXPECT_EQ(level.Visit(kInside), "in:hero");
    EXPECT_EQ(level.Visit(kOutside), "out:hero");
    EXPECT_EQ(level.Triggers().CountTriggers(), 0u);
}

TEST(TriggerSaves, UnsavedAndOwnerlessTriggersNeverFireAfterARestore)
{
    TriggerLevel level(R"(
        function near(nosave)
            return { Type = "spawndistancetrigger", count = -1, distance = 100, nosave = nosave, enteractions = { note("near") } }
        end
        state_graph{ name = "post", States = { { name = "idle" } }, DefaultEvents = { on("arm", { actions = { near(false) } }) } }
        item{ type = "post", at = { 50, 50 }, SpawnActions = { near(true), { Type = "sendstategraphevent", event = "arm" } } })");
    level.Step();
    ASSERT_EQ(level.Triggers().CountTriggers(), 2u);
    ASSERT_TRUE(level.Restore(level.Save()));
    EXPECT_EQ(level.Triggers().CountTriggers(), 1u);
    EXPECT_EQ(level.Visit(kInside, "player", 5), "");
    EXPECT_EQ(level.Triggers().CountTriggers(), 0u);
}

TEST(TriggerSaves, DamagedBlockLeavesTheTriggersAsTheyWere)
{
    TriggerLevel level(kSequence + std::string(R"(
        region_trigger{ TriggerCount = -1, TriggerPath = "a|b" }
        checkpoint{ Name = "far", Region = box }
        item{ type = "post", at = { 0, 0 }, DeathActions = { note("died") } })"));
    QuickSave::sSnapshot snapshot;
    level.Triggers().SaveState(snapshot);
    const QuickSave::Block whole = snapshot.triggers;

    ExpectSurvivesCorruption(whole, [&](std::span<const std::uint8_t> bytes) {
        const std::uint32_t before = level.Triggers().CountTriggers();
        level.Log().Clear();
        snapshot.triggers.assign(bytes.begin(), bytes.end());
        level.Triggers().RestoreState(snapshot);
        const bool refused = level.Log().errors.size() == 1;
        EXPECT_TRUE(!refused || level.Triggers().CountTriggers() == before);
        level.Triggers().Update(0.0f);
        return !refused;
    });
}

TEST(Checkpoints, RegionIsReachedOnceAndOnlyByTheLiving)
{
    TriggerLevel level(R"(checkpoint{ Name = "yard", Next = "gate", Region = box, Actions = { note("saved") },
                                      SpawnLocation0 = { 1, 2 }, SpawnLocation2 = { 5, 6 } })");
    level.Player().GoToState("dead"_hash);
    EXPECT_EQ(level.Visit(kInside), "");
    level.Player().GoToState("idle"_hash);
    EXPECT_EQ(level.Visit(kInside, "player", 3), "saved");
    EXPECT_EQ(level.Simulation().State().checkpoint, "yard");
    EXPECT_EQ(level.Simulation().State().spawnPoint, (Vect2{1, 2}));
    EXPECT_EQ(level.Data().checkpoints->FindCheckpointBefore("gate")->spawnLocations.size(), 1u);
}

TEST(Checkpoints, PointRegionIsReachedOnItsSpot)
{
    TriggerLevel level(R"(checkpoint{ Name = "post", Region = { Type = 1, Position = { 50, 50 } },
                                      Actions = { note("saved") } })");
    EXPECT_EQ(level.Visit({50, 51}), "");
    EXPECT_EQ(level.Visit({50, 50}), "saved");
}

TEST(Checkpoints, OnlyTheFirstActivationRunsTheActions)
{
    TriggerLevel level(
        R"(checkpoint{ Name = "gate", triggercount = 3, triggerevent = "gate", Actions = { note("saved") } })");
    level.ClearEvents();
    for (int sent = 0; sent < 4; ++sent)
        level.Send("gate"_hash);

    std::vector<std::uint32_t> counts;
    for (const cCheckPointEvent* event : level.External().Events<cCheckPointEvent>())
        counts.push_back(event->activationCount);
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(level.TakeNotes(), "saved");
}

} // namespace
