#include "sim/scripting/ActionList.h"

#include "sim/core/Context.h"
#include "sim/core/ValStore.h"
#include "sim/scripting/SimActionFactory.h"
#include "support/Printers.h"
#include "support/sim/ScriptedLevel.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

using namespace Sim;

class ActionLoading : public testing::Test
{
protected:
    bool Load(const std::string& chunk, ListMode mode = ListMode::Replace)
    {
        LuaObject lua;
        EXPECT_TRUE(lua.DoString(chunk));
        return LoadActionList(actions, lua.Table("list"), {nullptr, &registry}, mode);
    }

    LogCapture log;
    cTovakActionFactory factory;
    LevelResourceRegistry registry;
    ActionList actions;
};

TEST_F(ActionLoading, KeepsTheGoodEntriesOfABadListAndForgetsThemWithIt)
{
    EXPECT_FALSE(Load("list = { { Type = 'setint' }, 5, { Type = 'fly' }, { Type = 'SETBOOL' } }"));
    EXPECT_EQ(log.lines.size(), 2u) << log.Text();
    EXPECT_EQ(log.Count("expected table while parsing actions"), 1);
    EXPECT_EQ(log.Count("Unknown action type: fly"), 1);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(registry.Find(0), actions[0].get());
    EXPECT_EQ(registry.Find(1), actions[1].get());
    EXPECT_EQ(registry.Find<HasDeathActionsAction>(1), nullptr);

    EXPECT_TRUE(Load("list = { { Type = 'setint' } }"));
    EXPECT_EQ(registry.Find(0), nullptr);
    EXPECT_EQ(registry.Find(1), nullptr);
    EXPECT_TRUE(Load("list = { { Type = 'setint' } }", ListMode::Append));
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->GetResourceId(), 2);
}

TEST_F(ActionLoading, FailedActionTakesNoIdAndItsChildrenLeaveTheRegistry)
{
    EXPECT_FALSE(Load(R"(good = { Type = 'setint' }
        list = { { Type = 'spawnregiontrigger', EnterActions = { good, { Type = 'togglebool' } }, ExitActions = { good } },
                 good })"));
    EXPECT_EQ(log.Count("var not properly set for togglebool action"), 1);
    EXPECT_EQ(log.Count("Unknown error loading action: UNK"), 2);
    EXPECT_EQ(registry.Find(0), nullptr);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->GetResourceId(), 1);
}

TEST_F(ActionLoading, NestingEndsAtSixtyFour)
{
    const auto nested = [](int depth) {
        return "list = {} for i = 1, " + std::to_string(depth) +
               " do list = { { Type = 'spawntrigger', Actions = list } } end";
    };
    EXPECT_FALSE(Load(nested(65)));
    EXPECT_TRUE(Load(nested(64)));
    EXPECT_FALSE(Load("a = { Type = 'spawntrigger' } list = { a, a } a.Actions = list"));
    EXPECT_FALSE(Load("step = { Ticks = 1 } step.Next = step list = { { Type = 'timedseq', Sequence = step } }"));
}

struct sOpenStore : cValStore
{
    bool GetValue(cHashedString key, sValue& out) const override
    {
        if (values.contains(key))
            out = values.at(key);
        return values.contains(key);
    }

    bool SetValue(cHashedString key, const sValue& value) override
    {
        values[key] = value;
        return key != "gate"_hash;
    }

    std::map<cHashedString, sValue> values;
};

TEST_F(ActionLoading, ValueActionsWriteTypedValuesIntoSelf)
{
    ASSERT_TRUE(Load(R"(list = {
        { Type = 'setint', var = 'i', val = 7 }, { Type = 'setfloat', var = 'f', val = 1.5 },
        { Type = 'setvect2', var = 'v', val = { 1, 2 } }, { Type = 'sethash', var = 'h', val = 'WORD' },
        { Type = 'setbool', var = 'on', val = true }, { Type = 'togglebool', var = 'on' },
        { Type = 'setfloat', var = 'other', val = 1 }, { Type = 'togglebool', var = 'other' },
        { Type = 'setbool', var = 'gate' } })"));
    ExecuteActionList(actions, {});
    sOpenStore store;
    ExecuteActionList(actions, {.self = &store});

    EXPECT_EQ(store.values["i"_hash].AsUnsigned(), 7u);
    EXPECT_EQ(store.values["f"_hash].AsFloat(), 1.5f);
    EXPECT_EQ(store.values["v"_hash].AsVect2(), (Vect2{1, 2}));
    EXPECT_EQ(store.values["h"_hash].AsHash(), "word"_hash);
    EXPECT_FALSE(store.values["on"_hash].AsBool());
    EXPECT_TRUE(store.values["other"_hash].AsBool());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.Count("SetSimulationValue - no such hash value 'e875f9ab' : UNK"), 1) << log.Text();
}

TEST(ActionRunning, ListThatRunsItselfTwiceEndsPromptlyAndLaterListsRun)
{
    ScriptedLevel level(R"(local again = { Type = "docommonaction", name = "loop" }
        action_map{ name = "loop", actions = { note("x"), again, again } })");
    for (int run = 1; run <= 2; ++run)
    {
        ASSERT_TRUE(level.Run("{ { Type = 'docommonaction', name = 'loop' } }"));
        EXPECT_EQ(std::ranges::count(level.TakeNotes(), 'x'), 63);
        EXPECT_EQ(level.Log().Count("infinite"), run);
    }
}

TEST(ControllerActions, ActOnTheSubjectOrOnEveryItem)
{
    TestLevel level(
        R"(item{ type = "crate", at = { 0, 0 }, name = "a" }  item{ type = "crate", at = { 0, 0 }, name = "b" })");
    level.Run("{ { Type = 'setcontroller', controllerid = 0 }, { Type = 'disablecontrol', context = true },"
              "  { Type = 'sendstategraphevent', event = 'POKE' } }",
              "a");
    EXPECT_TRUE(level.Item("a").IsPlayerControlled());
    EXPECT_TRUE(level.Item("a").State().disabled);
    EXPECT_FALSE(level.Item("b").State().disabled);
    EXPECT_EQ(level.Events("a"), Names("poke"));

    const cGameItem& pending = level.Spawn("{ type = 'crate', at = { 0, 0 } }");
    level.Run("{ { Type = 'setcontroller' }, { Type = 'disablecontrol' } }");
    EXPECT_EQ(level.Log().Count("SetControllerAction::Do - no character in the current context"), 1);
    EXPECT_TRUE(level.Item("b").State().disabled);
    EXPECT_TRUE(pending.State().disabled);

    level.Run("{ { Type = 'setcontroller' }, { Type = 'disablecontrol', disable = false } }", "a");
    EXPECT_FALSE(level.Item("a").IsPlayerControlled());
    EXPECT_FALSE(pending.State().disabled);
}

} // namespace
