#include "sim/stategraph/Condition.h"

#include "sim/core/Context.h"
#include "sim/scripting/SimRegion.h"
#include "sim/stategraph/ParseNode.h"
#include "support/Corruption.h"
#include "support/sim/ScriptedLevel.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/LuaObject.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

TEST(Conditions, ConnectivesFollowTheirTruthTables)
{
    ScriptedLevel level("");
    const std::pair<const char*, bool> cases[] = {
        {"{ type = 1 }", true},
        {"{ type = '1', nott = true }", false},
        {"{ type = 'AND', children = { yes, no } }", false},
        {"{ type = 'and', children = { yes, no }, nott = true }", true},
        {"{ type = 'or' }", false},
        {"{ type = 2, children = { no, yes } }", true},
        {"{ type = 2, children = { no, yes }, nott = true }", false},
        {"{ type = 'not', node = no }", true},
        {"{ type = 6, lnode = no, rnode = no }", true},
        {"{ type = 15, lnode = { type = 19, val = { 1, 1 } }, rnode = { type = 20, Value = { Type = 3, Radius = 2 } } "
         "}",
         true},
        {"{ type = 15, lnode = { type = 19, val = { 0, 0 } }, rnode = { type = 20 } }", false},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(level.Holds(condition), expected) << condition;
}

TEST(Conditions, EachComparisonAnswersToItsKeys)
{
    ScriptedLevel level("");
    const auto outcomes = [&](const char* kind, int constant) {
        std::string results;
        for (const int left : {-1, 2, 3})
            results += level.Holds(Util::Format("{ type = '%s', lnode = { type = %d, val = %d }, "
                                                "rnode = { type = %d, val = 2 } }",
                                                kind, constant, left, constant))
                           ? 'y'
                           : 'n';
        return results;
    };
    const char* cases[][4] = {{"4", "5", "eq", "nyn"},
                              {"7", "8", "gt", "nny"},
                              {"9", "10", "gteq", "nyy"},
                              {"11", "12", "lt", "ynn"},
                              {"13", "14", "lteq", "yyn"}};
    for (const auto& [intKey, floatKey, name, expected] : cases)
    {
        EXPECT_EQ(outcomes(intKey, 16), expected) << intKey;
        EXPECT_EQ(outcomes(floatKey, 17), expected) << floatKey;
        EXPECT_EQ(outcomes(name, 17), expected) << name;
    }
}

TEST(Conditions, RandomNodesDrawOnlyWhenReachedAndStayInRange)
{
    ScriptedLevel level("");
    cRandom& random = level.Simulation().GetRandom();
    const std::string isThree =
        "{ type = 4, lnode = { type = 21, minval = 3, maxval = 3 }, rnode = { type = 16, val = 3 } }";

    random = {};
    level.Holds("{ type = 'and', children = { no, " + isThree + " } }");
    level.Holds("{ type = 'or', children = { yes, " + isThree + " } }");
    EXPECT_EQ(random.state, cRandom::kDefaultSeed);

    // The first two draws are about 0.36 and 0.02.
    EXPECT_TRUE(level.Holds("{ type = 'gt', lnode = { type = 22, minval = 1, maxval = 2 }, "
                            "rnode = { type = 22, minval = 1, maxval = 2 } }"));

    constexpr std::uint32_t kBeforeHighestState = 0xB3789D6A;
    ASSERT_GE(cRandom{kBeforeHighestState}.Next(), 1.0);
    random.state = kBeforeHighestState;
    EXPECT_TRUE(level.Holds(isThree));
}

TEST(Conditions, BadTreeFailsWholeAndSaysWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"c = {}", "No node type specified for condition node"},
        {"c = { type = 'and', children = { { type = 'or' }, 5 } }", "No node type specified for condition node"},
        {"c = { type = 'not', node = { type = 'equals' } }", ""},
        {"k = { type = 'constant', val = 1 } c = { type = 4, lnode = k, rnode = k }", ""},
        {"c = { type = 18 }", "val not specified in constant node"},
        {"c = { type = 18, val = 'true' }", "val of constant node must be true or false"},
        {"c = { type = 'eq', lnode = { type = 17, val = 'one' }, rnode = { type = 17, val = 1 } }",
         "val of constant node must be a number"},
        {"c = { type = 'eq', lnode = { type = 22, minval = 1 }, rnode = { type = 17, val = 1 } }",
         "maxval not specified in random node"},
        {"c = { type = 'eq', lnode = { type = 'getvalue' }, rnode = { type = 17, val = 1 } }",
         "ValueName not specified in getvalue node"},
        {"c = { type = 'bool' }", "val not specified in bool node"},
        {"c = { type = 'hastag' }", "hastag node needs tag field"},
        {"c = { type = 'eq', lnode = { type = 'countervalue' } }", "Counter value node needs a name field"},
        {"c = { type = 'counterreachedlimit' }", "Counter reached limit node needs a name field"},
        {"c = { type = 35 }", "isunlocked node needs unlock field"},
        {"c = { type = 'ispurchased' }", "ispurchased node needs unlock field"},
        {"c = { type = 'hasambienttag' }", "HasAmbientTag node needs tag field"},
        {"c = { type = 36 }", "globalcondition node needs condition field"},
        {"c = { type = 30, node = { type = 17, val = 1 } }",
         "error loading ValSourceSelector_ParseNode - invalid node"},
        {"c = { type = 'findingroup' }", "error loading FindInGroup_ParseNode - invalid node"},
        {"c = { type = 6 } c.lnode = c c.rnode = c", "nested too deeply"},
        {"c = { type = 'probe' } c.condition = c", "nested too deeply"},
    };
    for (const auto& [chunk, message] : cases)
    {
        LogCapture log;
        LuaObject lua;
        ASSERT_TRUE(lua.DoString(chunk));
        ConditionHandle handle;
        EXPECT_FALSE(LoadCondition(handle, lua.Table("c"))) << chunk;
        EXPECT_FALSE(EvaluateCondition(handle, {})) << chunk;
        if (*message)
            EXPECT_NE(log.Text().find(message), std::string::npos) << chunk << '\n' << log.Text();
        else
            EXPECT_EQ(log.Text(), "") << chunk;
        EXPECT_TRUE(EvaluateCondition(NewCondition(lua.Table("c")), {})) << chunk;
    }
}

TEST(Conditions, EveryQueryCopesWithAnEmptyContext)
{
    for (const char* kind :
         {"25", "35", "36", "bool", "hastag", "ispurchased", "counterreachedlimit", "canuseconsumable", "checkstick",
          "checkcontrol", "checkgesture", "hasambienttag", "cangrabtoken", "findingroup", "probe", "geoprobe"})
    {
        const NodePtr<bool> node = LoadConditionNode(LuaObject::Evaluate(
            Util::Format("{ type = '%s', ValueName = 'x', val = 'x', unlock = 'x', cond = 'x', tag = 'x', name = 'x', "
                         "checktype = 1, condition = { type = 1 } }",
                         kind)));
        ASSERT_TRUE(node) << kind;
        EXPECT_FALSE(node->Evaluate({})) << kind;
    }
    EXPECT_EQ(LoadValueNode<int>(LuaObject::Evaluate("{ type = 23, ValueName = 'x' }"))->Evaluate({}), -1);
}

TEST(Conditions, StreamFormBuildsTheSameTrees)
{
    const auto write = [](const std::string& valueName) {
        BinaryWriter writer;
        for (const std::uint32_t word : {1u, 3u, /* intersects */ 15u, 19u, 0u, 0u, 20u})
            writer.WriteU32(word);
        SimRegion::MakeCircle({}, 1.0f).Write(writer);
        for (const std::uint32_t word : {/* not */ 3u, 18u})
            writer.WriteU32(word);
        writer.WriteBool(false);
        for (const std::uint32_t word : {/* less than */ 11u, 28u, 0u, 0u, 23u})
            writer.WriteU32(word);
        writer.WriteString(valueName);
        for (const std::uint32_t word : {27u, 0u})
            writer.WriteU32(word);
        return writer.TakeBytes();
    };
    const auto holds = [](std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        const NodePtr<bool> root = ReadValueNode<bool>(reader);
        return root && root->Evaluate({});
    };

    EXPECT_TRUE(holds(write(std::string(63, 'x'))));
    EXPECT_FALSE(holds(write(std::string(64, 'x'))));
    ExpectSurvivesCorruption(write("x"), holds);
}

} // namespace
