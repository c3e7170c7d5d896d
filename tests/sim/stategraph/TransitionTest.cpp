#include "sim/stategraph/GraphLevel.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kNoting = R"(
    function t(name, kind, keys)
        keys.transitiontype = kind
        keys.actions, keys.failactions = { note(name) }, { note("!" .. name) }
        keys.conditionactions = { note("?" .. name) }
        return keys
    end
)";

/// A graph in which the event "try" evaluates the transitions.
GraphLevel Trying(const std::string& transitions)
{
    return GraphLevel("States = { { name = 'a', events = { on('try', { transitions = { " + transitions +
                          " } }) } }, { name = 'b' } }, CommonTransitions = {"
                          "{ name = 'set', transitions = { t('member', 'simple', { dest = 'b' }) } } }",
                      GraphLevel::kAwake, kNoting);
}

TEST(Transitions, EachKindRunsItsOwnListsInOrder)
{
    const char* cases[][3] = {
        {"t('x', 'simple', { dest = 'b', condition = no }), t('y', 'simple', { dest = 'b' })", "!x y", "b"},
        {"t('x', 'null', {}), t('y', 'simple', { dest = 'b' })", "x", "a"},
        {"t('x', 'simple', {}), t('y', 'simple', { dest = 'b' })", "x", "a"},
        {"t('x', 'simple', { dest = 'missing' })", "x", "a"},
        {"t('x', 'compound', { transitions = { t('y', 'simple', { dest = 'b' }) } })", "y ?x x", "b"},
        {"t('x', 'compound', { transitions = { t('y', 'null', { condition = no }) } })", "!y ?x !x", "a"},
        {"t('x', 'compound', { condition = no, transitions = { t('y', 'null', {}) } })", "!x", "a"},
        {"t('x', 'shared', { sharedset = 'set', condition = no })", "member", "b"},
        {"t('x', 'shared', { sharedset = 'missing' })", "!x", "a"},
        {"t('x', 'random', { transitions = { t('y', 'null', { condition = no, weight = 99 }), go('b') } })", "x", "b"},
    };
    for (const auto& [transitions, notes, state] : cases)
    {
        GraphLevel level = Trying(transitions);
        level.Graph().HandleEvent("try"_hash);
        EXPECT_EQ(level.TakeNotes(), notes) << transitions;
        EXPECT_EQ(level.State(), cHashedString(state)) << transitions;
    }
}

TEST(Transitions, RandomChoiceFollowsTheSimulationsGenerator)
{
    GraphLevel level =
        Trying("t('x', 'random', { transitions = { t('none', 'null', { weight = 0 }) } }),"
               "{ transitiontype = 'random', transitions = { t('1', 'null', {}), t('2', 'null', { weight = 3 }) } }");
    level.Simulation().GetRandom().state = 0x057670FD;
    for (int run = 0; run < 4; ++run)
        level.Graph().HandleEvent("try"_hash);
    EXPECT_EQ(level.TakeNotes(), "!x 2 !x 1 !x 2 !x 2");
    EXPECT_EQ(level.Simulation().GetRandom().state, 0xFFD7A00Du);
}

TEST(Events, GoFromTheStateThroughSharedSetsToTheDefaults)
{
    GraphLevel level(R"(
        States = { { name = "a", events = {
            on("passed", { actions = { note("old") } }), on("passed", { actions = { note("own") } }),
            { handlertype = "null", event = "swallowed" },
            { handlertype = "shared", shared = "missing" }, { handlertype = "shared", shared = "outer" } } } },
        CommonEvents = {
            { name = "outer", events = { { handlertype = "shared", shared = "inner" } } },
            { name = "inner", events = { on("passed", { actions = { note("hidden") } }),
                on("common", { actions = { note("shared") }, transitions = { go() } }) } } },
        DefaultEvents = { on("passed", { actions = { note("default") } }), on("swallowed", { actions = { note("default") } }),
            on("common", { actions = { note("default") } }) })");
    for (const auto& [event, notes, handled] :
         {std::tuple{"passed", "own default", false}, {"swallowed", "", true}, {"common", "shared", true}})
    {
        EXPECT_EQ(level.Graph().HandleEvent(cHashedString(event)), handled) << event;
        EXPECT_EQ(level.TakeNotes(), notes) << event;
    }
}

constexpr const char* kEventChain = R"(States = { { name = "a" } }, InactiveEvents = { "e4" }, DefaultEvents = {
    on("e1", { actions = { note("e1"), send("e2") } }), on("e2", { actions = { note("e2"), send("e3") } }),
    on("e3", { actions = { note("e3"), send("e4") } }), on("e4", { actions = { note("e4") } }),
    on("beat", { actions = { note("$tick") } }) })";

TEST(Events, ThreePassesATickAndTwentyInTheQueue)
{
    GraphLevel level(kEventChain);
    level.Graph().PushEvent("e1"_hash);
    level.Step(2);
    EXPECT_EQ(level.TakeNotes(), "e1 e2 e3");

    for (const int beats : {19, 20})
    {
        for (int beat = 0; beat < beats; ++beat)
            level.Graph().PushEvent("beat"_hash);
        level.Graph().PushEvent("e4"_hash);
        level.Step();
        EXPECT_EQ(level.TakeNotes() == "e4", beats == 20);
    }
}

TEST(Events, InactiveItemDropsOnlyTheListedEvents)
{
    GraphLevel level(kEventChain);
    level.Item("thing").Deactivate();
    level.Graph().PushEvent("e4"_hash);
    level.Graph().PushEvent("beat"_hash);
    level.Item("thing").Activate();
    level.Step();
    EXPECT_EQ(level.TakeNotes(), "1");
}

TEST(Events, HeartbeatsKeepTruncatedPeriods)
{
    const std::pair<const char*, const char*> cases[] = {
        {"delay_frame = 0.5", "29 58 87"},
        {"delay_frame = 0.5, delay_counter = 'second'", "59"},
        {"delay_frame = 0.5, offset_frame = -1", "88"},
        {"delay_frame = 0.001, offset_frame = -1.455", "88 89 90"},
        {"delay_frame = 1e30, offset_frame = 1", ""},
        {"delay_counter = 'unset'", ""},
    };
    for (const auto& [keys, ticks] : cases)
    {
        GraphLevel level(kEventChain, GraphLevel::kSleepy);
        level.Item("thing").State().counters.Set("second"_hash, 1.0f);
        level.Run(std::string("{ { Type = 'addheartbeat', name = 'n', event = 'beat', ") + keys + " } }", "thing");
        level.Step(90);
        level.Run("{ { Type = 'rmvheartbeat', name = 'n' } }", "thing");
        level.Step(60);
        EXPECT_EQ(level.TakeNotes(), ticks) << keys;
    }
}

TEST(Loops, EndPromptlyWithOneMessage)
{
    const std::string shared = "local again = { transitiontype = 'shared', sharedset = 'set' } "
                               "local more = { handlertype = 'shared', shared = 'set' } "
                               "local call = { Type = 'docommonaction', name = 'set' } ";
    const char* graphs[] = {
        "States = { { name = 'a', transitions = { go('b') } }, { name = 'b', start_transitions = { go('c') } },"
        "           { name = 'c', start_transitions = { go('b') } } }",
        "States = { { name = 'a', transitions = { go('b') } }, { name = 'b', on_enter = { jump('b'), jump('b') } } }",
        "States = { { name = 'a', transitions = { go('b') }, on_exit = { jump('b'), jump('b') } }, { name = 'b' } }",
        "States = { { name = 'a', transitions = { go('a') } } }",
        "States = { { name = 'a', transitions = { again } } },"
        "CommonTransitions = { { name = 'set', transitions = { again, again } } }",
        "States = { { name = 'a', at_time = { { action = send('x') } }, events = { more } } },"
        "CommonEvents = { { name = 'set', events = { more, more } } }",
        "States = { { name = 'a', at_time = { { action = call } } } },"
        "CommonActions = { { name = 'set', actions = { call, call } } }",
        "States = { { name = 'a', transitions = { go('a', has('t')) },"
        "             condition_tags = { { tag = 't', condition = has('t') }, { tag = 't', condition = has('t') } } } "
        "}",
    };
    for (const char* graph : graphs)
    {
        GraphLevel level(graph, GraphLevel::kAwake, shared);
        level.Log().Clear();
        level.Step();
        EXPECT_EQ(level.CountLoopMessages(), 1) << graph;
        EXPECT_TRUE(level.Graph().FindState(level.State())) << graph;
    }
}

} // namespace
