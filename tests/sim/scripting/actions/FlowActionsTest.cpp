#include "sim/combat/CombatComponent.h"
#include "sim/combat/HitParams.h"
#include "sim/movement/GrappleComponent.h"
#include "support/sim/ScriptedLevel.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

TEST(RandomAction, DrawsOnceARunAndSometimesRunsNothing)
{
    ScriptedLevel level(R"(action_map{ name = "roll", actions = {
        { Type = "randomaction", extraweight = 4, actions = { { action = { Type = "misspelt" } }, {} } },
        { Type = "randomaction", extraweight = 4,
          actions = { { action = note("first") }, { randomweight = 3, action = note("second") } } } } })");
    level.Simulation().GetRandom().state = 0x057670FD;
    for (const char* choice : {"second", "first", "", "", "", "", "first"})
    {
        level.Run("{ { Type = 'docommonaction', name = 'roll' } }");
        EXPECT_EQ(level.TakeNotes(), choice);
    }
    EXPECT_EQ(level.Simulation().GetRandom().state, 0x064D38B4u);
}

TEST(Branches, RunExactlyOneOfTheirLists)
{
    ScriptedLevel level(R"(
        file{ path = "gconditions.lua", Conditions = { { name = "always", condition = yes } } }
        function branch(t) t.Type, t.ifactions, t.elseactions = "ifthenelse", { note("if") }, { note("else") } return t end
        function case(condition, text) return { condition = condition, actions = { note(text) } } end
        actions{
            branch{}, branch{ condition = no }, branch{ globalcondition = "always", condition = no },
            branch{ globalcondition = "undefined", condition = yes },
            { Type = "conditionblock", elements = { case(no, "a"), case(yes, "b"), case(yes, "c") } },
            { Type = "conditionblock", elements = { case(no, "d"), case(nil, "e") } },
            { Type = "conditionblock", elements = { case(no, "f") } } })");
    EXPECT_EQ(level.TakeNotes(), "if else if else b e");

    EXPECT_FALSE(level.Run("{ { Type = 'conditionblock', elements = { {} } } }"));
    EXPECT_FALSE(level.Run("{ { Type = 'conditionblock', elements = { { actions = { { Type = 'x' } } } } } }"));
    EXPECT_EQ(level.Log().Count("ConditionBlockAction element has no action!"), 1);
}

TEST(SelectContext, PicksItemsOrKeepsTheContextWhereItCannotAsk)
{
    ScriptedLevel level(R"(
        item_type{ name = "hero", type = "player", physics = {}, combat = { maxhealth = 9 }, grapple = {} }
        item_type{ name = "thug", type = "ai", physics = {}, combat = { maxhealth = 9 }, grapple = { canbegrappled = true } }
        player{ type = "hero", at = { 0, 0 } }
        local mates = { { key = "mates", value = 4 } }
        item{ type = "thug", at = { 0, 0 }, tags = "red", ItemGroups = { 4 }, GroupLinks = mates }
        item{ type = "crate", at = { 0, 0 }, tags = "red", ItemGroups = { 4 } })");
    cGameItem& thug = level.Item("thug");
    thug.GetCombat()->ApplyHit({}, &level.Player(), {}, true);
    level.Player().GetCombat()->OnHitLanded(thug, true, {});
    level.Player().GetGrapple()->AttachItem(2, &thug, false);
    level.Item("crate").State().parentId = thug.GetId();

    const struct
    {
        const char *keys, *subject, *picked;
    } cases[] = {
        {"0", "thug", ""},
        {"22", "thug", ""},
        {"1", "thug", "nobody"},
        {"2, Value = 'missing'", "thug", ""},
        {"3, Tag = 'red'", "", "thug crate"},
        {"5, Tag = 'blue'", "thug", ""},
        {"4", "", "hero"},
        {"7", "crate", "thug"},
        {"7", "thug", ""},
        {"7", "", "nobody"},
        {"8, slot = 2", "player", "thug"},
        {"8", "player", ""},
        {"9", "thug", "hero"},
        {"10", "thug", "hero"},
        {"10, slot = 1", "thug", ""},
        {"11", "thug", "hero"},
        {"11", "player", ""},
        {"11", "crate", "crate"},
        {"12", "player", "thug"},
        {"15", "player", ""},
        {"16, Value = 'mates'", "thug", "crate"},
        {"16, Value = 'foes'", "thug", "thug"},
        {"18", "crate", "crate"},
        {"21", "crate", "crate"},
    };
    for (const auto& [keys, subject, picked] : cases)
    {
        level.Run("{ { Type = 'selectcontext', Actions = { { Type = 'note', text = '$who' } }, Selector = " +
                      std::string(keys) + " } }",
                  subject);
        EXPECT_EQ(level.TakeNotes(), picked) << keys << " of " << subject;
    }
}

} // namespace
