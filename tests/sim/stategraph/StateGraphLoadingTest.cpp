#include "sim/scripting/SimActionFactory.h"
#include "sim/stategraph/StateGraphManager.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace
{

using namespace StateGraph;

class GraphLoading : public testing::Test
{
protected:
    const cStateGraph* Load(const std::string& fields, const std::string& prelude = "")
    {
        manager.Release("g"_hash);
        log.Clear();
        files.Write("stategraphs/g.lua", prelude + " StateGraph = { name = 'G', " + fields + " }");
        return manager.Load("g");
    }

    LogCapture log;
    TestFiles files;
    Sim::cTovakActionFactory actions;
    cStateGraphManager manager;
};

TEST_F(GraphLoading, EachFaultFailsTheFileAndSaysWhere)
{
    const auto state = [](const std::string& keys) { return "States = { { name = 's', " + keys + " } }"; };
    const std::pair<std::string, const char*> cases[] = {
        {"States = { 1 }", "expected table while parsing states in stategraph G"},
        {state("substates = { 1 }"), "expected table while parsing substates of state s"},
        {state("condition = { type = 'nope' }"), "Could not load state s of stategraph G"},
        {state("condition_tags = { 1 }"), "expected table while parsing condition_tags in state s"},
        {state("condition_tags = { {} }"), "invalid condition tags options in state s"},
        {state("time_tags = { 1 }"), "expected table while parsing time tags in state s"},
        {state("time_tags = { { tag = 't', starttime = 0 } }"), "invalid time tags options in state s"},
        {state("at_time = { 1 }"), "expected table while parsing at_time Actions in state s"},
        {state("at_time = { { action = { Type = 'nope' } } }"), "Unknown action type: nope"},
        {state("on_exit = { { Type = 'nope' } }"), "Unknown action type: nope"},
        {state("transitions = { 1 }"), "expected table in transition set"},
        {state("end_transitions = { { transitiontype = 'Simple' } }"), "unknown transition type: Simple"},
        {state("transitions = { { transitiontype = 'random', transitions = { 1 } } }"), "of random transition"},
        {state("start_transitions = { loop }"), "nested too deeply"},
        {state("events = { 1 }"), "expected table in event handler list"},
        {"DefaultEvents = { { handlertype = 'Normal' } }", "unknown event handler type Normal"},
        {"CommonEvents = { {} }", "Couldn't find events table in commonevents"},
        {"CommonTransitions = { {} }", "Could not find transition table in commontransition UNK"},
        {"CommonActions = { { name = 'x', actions = { {} } }, 1 }", "parsing commonactions in stategraph G"},
    };
    for (const auto& [fields, message] : cases)
    {
        EXPECT_FALSE(Load(fields, "loop = { transitiontype = 'compound' } loop.transitions = { loop, loop }"))
            << fields;
        EXPECT_EQ(log.Count(message), 1) << log.Text();
        EXPECT_EQ(log.Count("Error parsing stategraph file stategraphs/g.lua"), 1) << fields;
    }
    EXPECT_FALSE(manager.Load("absent"));
    EXPECT_EQ(log.Count("Could not load file stategraphs/absent.lua"), 1);
}

TEST_F(GraphLoading, OdditiesAreLoggedOrPassedOver)
{
    const cStateGraph* graph = Load(R"(States = { { name = "s", anim = "old" },
        { name = "S", anim = "new", substates = {}, at_time = { { attime = 1 } },
          transitions = { { transitiontype = "simple", dest = "Nowhere" } } } },
        CommonActions = { { name = "bare" } })");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->FindState("s"_hash)->subStates.at(0).anim, "new"_hash);
    EXPECT_FALSE(graph->FindCommonActions("bare"_hash));
    EXPECT_EQ(log.Count("Duplicate state UNK found in G, overriding"), 1);
    EXPECT_EQ(log.Count("missing state Nowhere in stategraph G"), 1);

    files.Write("stategraphs/empty.lua", "");
    EXPECT_TRUE(manager.Load("empty"));
}

TEST_F(GraphLoading, StartStateIsItselfTheNamedOneOrNone)
{
    const cStateGraph* graph = Load(R"(States = { { name = "idle", startstate = "x" }, { name = "a", start = true },
        { name = "b", start = false, startstate = "a" }, { name = "c" } })");
    ASSERT_TRUE(graph);
    for (const auto& [state, start] : {std::pair{"idle", "idle"}, {"a", "a"}, {"b", "a"}, {"c", ""}})
        EXPECT_EQ(graph->FindState(cHashedString(state))->startState, cHashedString(start)) << state;
}

} // namespace
