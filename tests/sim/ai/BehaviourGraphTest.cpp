#include "GuardLevel.h"

#include "sim/ai/graph/BehaviourGraphManager.h"

namespace
{
std::string Thinker(const std::string& graph)
{
    return "floor{ y = 0 } function to(state) return { { dest = state } } end "
           "never = { { dest = 'idle', condition = { type = 'or' } } } "
           "behaviour_graph{ name = 'mind', " +
           graph + " } guard_type('mind', 'ai.bgraph = \"mind\"') guard{ type = 'mind', at = { 0, 24 } }";
}

TEST(BehaviourGraph, EachEventMeetsTheStateThatTheLastOneLeft)
{
    GuardLevel level(Thinker(R"(
        events = { { event = "one", transitions = to("second") }, { event = "two", transitions = to("idle") } },
        states = {
            { name = "idle", events = { { event = "one", transitions = never } } },
            { name = "second", events = { { event = "two", transitions = to("third") } } },
            { name = "third", tags = "deep, calm", priority = 4 },
        })"));
    for (const cHashedString event : Names("one", "unheard", "two"))
        level.Graph("mind").QueueEvent(event);
    level.Step(8);
    EXPECT_EQ(level.Mind("mind"), "third"_hash);
    EXPECT_EQ(level.Brain("mind").GetAIPriority(), 4.0f);
    EXPECT_TRUE(level.Ask("mind", "aistatetag"_hash, "calm"_hash));
    EXPECT_FALSE(level.Ask("mind", "aibehaviourtag"_hash, "calm"_hash));
}

TEST(BehaviourGraph, ALoopOfTransitionsStopsAfterTen)
{
    GuardLevel level(Thinker(R"(defaultstate = "a", states = {
        { name = "a", transitions = to("b") }, { name = "b", transitions = to("c") }, { name = "c", transitions = to("a") } })"));
    level.Graph("mind").Update(0.0f);
    EXPECT_EQ(level.Mind("mind"), "b"_hash);
}

TEST(BehaviourGraph, ABehaviourIsStartedOnlyWhenEnteredFromAnotherType)
{
    GuardLevel level(Thinker(R"(defaultstate = "near", states = {
        { name = "near", behaviour = { type = "search" } }, { name = "far", behaviour = { type = "Search" } }, { name = "rest" } })"));
    const std::pair<cHashedString, int> steps[] = {
        {"far"_hash, 0}, {"nowhere"_hash, 0}, {"rest"_hash, 0}, {"near"_hash, 1}};
    for (const auto& [state, starts] : steps)
    {
        level.Graph("mind").ChangeState(state);
        level.Step();
        EXPECT_EQ(level.CountEvents("mind", "beginsearch"_hash), starts);
    }
}

TEST(BehaviourGraph, AnEveryTickBehaviourAlsoRunsAtEachThink)
{
    GuardLevel level(Thinker("states = { { name = 'idle', behaviour = { type = 'aimsearch' } } }"));
    level.Step(8);
    const float before = level.Graph("mind").GetTimeInState();
    level.Step(120);
    EXPECT_NEAR(level.Graph("mind").GetTimeInState() - before, 4.0f, 0.01f);
}

TEST(BehaviourGraph, AnUnknownBehaviourIsLoggedOnceAndDoesNothing)
{
    GuardLevel level(Thinker(
        R"(states = { { name = "idle", behaviour = { type = "dance" }, transitions = { {}, { dest = "more" } } },
                                           { name = "more", behaviour = { type = "dance" } } })"));
    level.Step(30);
    EXPECT_EQ(level.Mind("mind"), "idle"_hash) << "a transition without a destination ends the list";
    EXPECT_EQ(level.Log().Count("Trying to create unregistered behaviour"), 1);
}

TEST(BehaviourGraph, BadFilesFailToLoad)
{
    GuardLevel level("");
    const std::pair<const char*, const char*> files[] = {
        {"this is not Lua", "could not load lua file: behaviourgraphs/bad.lua"},
        {"Graph = {}", ""},
        {"BehaviourGraph = { name = 'odd', states = { 3 } }", "while parsing states in behaviourgraph odd"},
        {"BehaviourGraph = { states = { { events = { 3 } } } }", "expected table while parsing events"},
        {"BehaviourGraph = { events = { { transitions = {} } } }", ""},
    };
    for (const auto& [text, complaint] : files)
    {
        level.Files().Files().Write("behaviourgraphs/bad.lua", text);
        level.Log().Clear();
        EXPECT_EQ(AI::cBehaviourGraphManager::Instance().Load("bad"), nullptr) << text;
        EXPECT_GT(level.Log().Count(complaint), 0) << text;
    }
}
} // namespace
