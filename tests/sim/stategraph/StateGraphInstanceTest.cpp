#include "animation/AnimParams.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/GraphLevel.h"
#include "util/Units.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

TEST(Stepping, SleepingItemKeepsTheTimelineOfAWakefulOne)
{
    for (const char* attributes : {GraphLevel::kAwake, GraphLevel::kSleepy})
    {
        GraphLevel level(R"(States = { { name = "b", on_enter = { note("b@$tick") } },
            { name = "a", duration = 0.5, end_transitions = { go("b") },
              time_tags = { { tag = "t", starttime = 0.11, endtime = 0.31 } },
              at_time = { { attime = 0.21, action = note("action@$tick") } } } })",
                         attributes);
        std::vector<int> tagChanges;
        std::vector<int> steps;
        for (int update = 1; update <= 30; ++update)
        {
            const bool hadTag = level.Graph().HasTag("t"_hash);
            const float time = level.Graph().GetStateTime();
            level.Step();
            if (level.Graph().HasTag("t"_hash) != hadTag)
                tagChanges.push_back(update);
            if (level.Graph().GetStateTime() != time)
                steps.push_back(update);
        }
        EXPECT_EQ(tagChanges, (std::vector{7, 19}));
        EXPECT_EQ(level.TakeNotes(), "action@13 b@30");
        if (attributes == GraphLevel::kSleepy)
            EXPECT_EQ(steps, (std::vector{1, 7, 13, 19, 27, 30}));
        else
            EXPECT_EQ(steps.size(), 30u);
    }
}

TEST(Stepping, CharacterSleepsFourTicksUnlessWoken)
{
    GraphLevel level("States = { { name = 'a', transitions = { { transitiontype = 'null', condition = no, "
                     "failactions = { note('$tick') } } } } }",
                     GraphLevel::kSleepy + std::string(", type = 'ai'"));
    level.Step(7);
    EXPECT_FLOAT_EQ(level.Graph().GetTotalTime(), 7 * kTickSeconds);
    level.Graph().Wake();
    level.Step(2);
    EXPECT_EQ(level.TakeNotes(), "1 5 8");
}

TEST(Stepping, OnlyAnEndTransitionCarriesTimeOver)
{
    const std::pair<const char*, float> cases[] = {
        {"duration = 0.01, end_transitions = { go('b') }", kTickSeconds - 0.01f},
        {"transitions = { go('b') }", 0.0f},
        {"time_tags = { { tag = 't', starttime = 0.01, endtime = 1 } }, transitions = { go('b', has('t')) }", 0.0f},
        {"at_time = { { attime = 0.01, action = jump('b') }, { attime = 0.011, action = note('late') } }", 0.0f},
        {"on_enter = { { Type = 'addtagwatch', tag = 't', event = 'leave' } }, at_time = { { attime = 0.011, action = "
         "note('late') } }, time_tags = { { tag = 't', starttime = 0, endtime = 0.01 } }",
         0.0f},
    };
    for (const auto& [keys, carried] : cases)
    {
        GraphLevel level("States = { { name = 'a', " + std::string(keys) + " }, { name = 'b' } }, " +
                         "CommonActions = { { name = 'leave', actions = { jump('b') } } }");
        level.Step();
        EXPECT_EQ(level.State(), "b"_hash) << keys;
        EXPECT_FLOAT_EQ(level.Graph().GetStateTime(), carried) << keys;
        EXPECT_EQ(level.TakeNotes(), "") << keys;
    }
}

TEST(Stepping, EqualTimePointsFireLastAddedFirstAndOnlyOnce)
{
    GraphLevel level(R"(States = { { name = "a", time_tags = { { tag = "blip", starttime = 0.1, endtime = 0.1 } },
        at_time = { { action = note("one") }, { action = note("two") }, { attime = 1 / 60, action = note("edge") } } } })");
    EXPECT_FALSE(level.Graph().HasTag("blip"_hash));
    level.Step(20);
    EXPECT_EQ(level.TakeNotes(), "two one edge");
    EXPECT_TRUE(level.Graph().HasTag("blip"_hash));
}

TEST(Stepping, WatchesAndDelaysRunOnceAndThoseTheyAddWait)
{
    GraphLevel level(R"(States = { { name = "a", time_tags = { { tag = "t", starttime = 0, endtime = 0.09 } },
            on_enter = { watch, watch, { Type = "adddelayedaction", delay = 0.02, name = "late" } } } },
        CommonActions = {
            { name = "gone", actions = { note("gone@$tick") } },
            { name = "late", actions = { note("late@$tick"), soon, soon } },
            { name = "soon", actions = { note("soon@$tick") } } })",
                     GraphLevel::kAwake,
                     "watch = { Type = 'addtagwatch', tag = 't', event = 'gone' } "
                     "soon = { Type = 'adddelayedaction', name = 'soon' }");
    level.Step(20);
    EXPECT_EQ(level.TakeNotes(), "late@2 soon@3 soon@3 gone@6");
}

TEST(Stepping, HeldItemStandsStill)
{
    GraphLevel level("States = { { name = 'a', tags = 'grapple' } }",
                     GraphLevel::kSleepy +
                         std::string(", physics = { radius = 8 }, grapple = { canbegrappled = true }"));
    cGameItem& held = level.Spawn("{ type = 'thing', at = { 0, 0 } }");
    level.Item("thing").GetGrapple()->AttachItem(0, &held, false);
    level.Step(3);
    EXPECT_FLOAT_EQ(level.Graph().GetStateTime(), 3 * kTickSeconds);
    EXPECT_EQ(held.GetStateGraph()->GetTimeInState(), 0.0f);
}

TEST(Entering, RunsItsListsAndNotificationsInOrder)
{
    GraphLevel level(R"(States = { { name = "a", on_exit = { note("exit") },
            events = { on("go", { transitions = { { transitiontype = "simple", dest = "b", actions = { note("go") } } } }) } },
        { name = "b", on_enter = { note("enter") }, on_new_enter = { note("new") },
          start_transitions = { { transitiontype = "simple", dest = "b", actions = { note("start") } } } } })");
    static std::string order;
    struct sListener : cGameItemComponent
    {
        using cGameItemComponent::cGameItemComponent;
        const char* GetTypeName() const override { return "listener"; }
        void OnStateCancel() override { order += "(leaving) "; }
        void OnStateReset() override { order += "(entered) "; }
    };
    level.Item("thing").AddComponent(ComponentKind::Projectile, std::make_unique<sListener>(level.Item("thing")));
    level.OnNote([](const std::string& note) { order += note + " "; });

    order.clear();
    level.Graph().HandleEvent("go"_hash);
    EXPECT_EQ(order, "go exit (leaving) enter new (entered) start ");

    level.Step(6);
    order.clear();
    EXPECT_FALSE(level.Graph().GoToState("missing"_hash));
    EXPECT_TRUE(level.Graph().GoToState("b"_hash));
    EXPECT_EQ(order, "(leaving) enter (entered) start ");
    EXPECT_EQ(level.Graph().GetStateTime(), 0.0f);
    EXPECT_FLOAT_EQ(level.Graph().GetTotalTime(), 0.1f);
}

TEST(Entering, PicksASubstateWhichInheritsTheStatesKeys)
{
    GraphLevel level(R"(States = { { name = "a", tags = "from_a" },
        { name = "b", anim = "ignored", tags = "shared", params = { speed = 2, text = "7" }, on_enter = { note("state") },
          condition_tags = { { tag = "later", starttime = 0.1 }, { tag = "never", condition = no } },
          substates = {
            { anim = "first", condition = no },
            { anim = "second", condition = has("from_a"), playmode = "LOOP", duration = 3, tags = "own, more",
              params = { speed = 1, lift = 5 }, on_enter = { note("substate") } } } } })");
    StateGraph::cStateGraphInstanceState& graph = level.Graph();
    graph.GoToState("b"_hash);
    EXPECT_EQ(level.TakeNotes(), "substate state");
    EXPECT_EQ(graph.GetStateAnim(), "second"_hash);
    EXPECT_EQ(graph.GetStatePlaymode(), Animation::PlayMode::Loop);
    EXPECT_EQ(graph.GetStateDuration(), 3.0f);
    EXPECT_EQ(graph.GetStateParam("speed"_hash) + graph.GetStateParam("lift"_hash), 7.0f);
    EXPECT_EQ(graph.GetStateParam("text"_hash, -1.0f), -1.0f);
    EXPECT_TRUE(graph.HasTag("shared"_hash) && graph.HasTag("more"_hash));
    EXPECT_FALSE(graph.HasAnyTag({"from_a"_hash, "later"_hash, "never"_hash}));
    level.Step(10);
    EXPECT_TRUE(graph.HasAnyTag({"never"_hash, "later"_hash}));

    graph.GoToState("b"_hash);
    EXPECT_EQ(graph.GetStateAnim(), "first"_hash);
    EXPECT_EQ(graph.GetStateDuration(), 1.0f);
}

TEST(Saving, KeepsTheLastStartStateAndTheHeartbeats)
{
    GraphLevel level(R"(States = { { name = "idle" }, { name = "a" }, { name = "b", startstate = "c" },
        { name = "c", events = { on("onspawn", { actions = { note("spawned") } }) } } })");
    ASSERT_TRUE(level.Restore(level.Save()));
    EXPECT_EQ(level.State(), "idle"_hash);

    level.Run("{ { Type = 'gotostate', state = 'b' }, { Type = 'gotostate', state = 'a' },"
              "  { Type = 'addheartbeat', event = 'beat', delay_frame = 0.5 } }",
              "thing");
    ASSERT_TRUE(level.Restore(level.Save()));
    EXPECT_EQ(level.State(), "c"_hash);
    EXPECT_EQ(level.TakeNotes(), "spawned");
    EXPECT_EQ(level.StepUntilEvent("thing", "beat"_hash), 29);
}

constexpr const char* kRig = R"(canim{ name = "rig", source = [[
    fps = 30
    sprite{ name = "hand", box = { -1, -1, 1, 1 } }
    rig{ joints = { { name = "hand", at = { 10, 0 } } }, labels = {
        { name = "reach", frames = 15, keys = { {} }, meta = { { at = 0.31, action = { Type = "note", text = "meta@$tick" } } } },
        { name = "lift", frames = 15, keys = { { hand = { move = { 0, 30 } } } },
          meta = { { at = 0.01, action = { Type = "gotostate", state = "a" } } } } } }
]] })";
const std::string kAnimated = GraphLevel::kSleepy + std::string(R"(, viz = { sources = { "rig" } },
    physics = { radius = 8, fixed = true }, grapple = { grapplenode = "hand" })");

TEST(Animated, AnimationSetsTheDurationAndWakesTheItemForItsActions)
{
    GraphLevel level(R"(States = { { name = "a", anim = "reach", end_transitions = { go("b") } },
        { name = "b", anim = "lift", on_enter = { note("b@$tick") }, at_time = { { action = note("old") } } } })",
                     kAnimated, kRig);
    level.Step(30);
    EXPECT_EQ(level.TakeNotes().substr(0, 12), "meta@19 b@30");
    level.Step();
    EXPECT_EQ(level.State(), "a"_hash);
    EXPECT_EQ(level.Graph().GetStateTime(), 0.0f);
}

TEST(Animated, AnchoredSymbolStaysPutAcrossAChangeOfState)
{
    // The tag is a text that has the anchoring tag's hash.
    GraphLevel level(
        R"(States = { { name = "a", anim = "reach", tags = "key_y0ua9yh" }, { name = "b", anim = "lift" } })",
        kAnimated, kRig);
    level.Item("thing").GetPhysics()->SetFacingRight(false);
    level.Item("thing").PlaceInState({100, 100}, "a"_hash);
    Vect2 hand;
    EXPECT_FALSE(level.Graph().GetSymbolPosition("foot"_hash, 0, 255, hand));
    EXPECT_POINT_NEAR(hand, 100, 100, 0.01f);

    level.Graph().GoToState("b"_hash);
    EXPECT_POINT_NEAR(level.Position("thing"), 100, 70, 0.01f);
    EXPECT_TRUE(level.Graph().GetSymbolPosition("hand"_hash, 0, 255, hand));
    EXPECT_POINT_NEAR(hand, 90, 100, 0.01f);
    EXPECT_FALSE(level.Item("thing").IsFacingRight());
}

} // namespace
