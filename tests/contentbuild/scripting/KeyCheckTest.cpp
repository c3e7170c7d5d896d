#include "sim/scripting/KeyCheck.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Sim::KeyKind;
using Sim::KeyNeed;
using Sim::sKeyDecl;

// A kind of the check's own, with a step that leads to the next, a list of waypoints and a region.
extern const sKeyDecl kStepKeys[3];
constexpr sKeyDecl kStepKeys[3] = {
    {"Ticks"}, {"Actions", KeyKind::Actions}, {"Next", KeyKind::Table, KeyNeed::Optional, kStepKeys}};
constexpr sKeyDecl kPointKeys[] = {{"position", KeyKind::Point}, {"pausetime"}};
constexpr sKeyDecl kKindKeys[] = {{"Sequence", KeyKind::Table, KeyNeed::Optional, kStepKeys},
                                  {"waypoints", KeyKind::List, KeyNeed::Optional, kPointKeys},
                                  {"Region", KeyKind::Region},
                                  {"Condition", KeyKind::Condition},
                                  {"SpawnLocation#", KeyKind::Point}};

struct sCase
{
    const char* what;
    const char* table;
    std::vector<std::string> mistakes; ///< "PLACE: TEXT"
};

const sCase kCases[] = {
    {"declared keys, the kind's own key and the source line",
     "{ Type = 'k', Source = 'a:1', Sequence = { Ticks = 3, Next = { Ticks = 4 } }, waypoints = { { position = { 1, 2 "
     "} } }, Region = { Type = 3, Position = { 0, 0 }, Radius = 5 }, SpawnLocation0 = { 0, 0 }, SpawnLocation12 = { 0, "
     "0 } }",
     {}},
    {"a misspelt key, with the declared ones in a designer's order",
     "{ Source = 'a:1', regoin = {} }",
     {"a:1: unknown key 'regoin'; expected one of Condition, Region, Sequence, SpawnLocation#, waypoints"}},
    {"a numbered key without its number, or with more than a number",
     "{ SpawnLocation = {}, SpawnLocation1x = {} }",
     {"a:9: unknown key 'SpawnLocation'; expected one of Condition, Region, Sequence, SpawnLocation#, waypoints",
      "a:9: unknown key 'SpawnLocation1x'; expected one of Condition, Region, Sequence, SpawnLocation#, waypoints"}},
    {"inside a step, two steps down, at the innermost line",
     "{ Sequence = { Ticks = 1, Next = { Source = 'a:3', Tiks = 2 } } }",
     {"a:3: unknown key 'Tiks' in 'Sequence.Next'; expected one of Actions, Next, Ticks"}},
    {"inside an element of a list",
     "{ waypoints = { { position = { 0, 0 } }, { postion = { 0, 0 } } } }",
     {"a:9: unknown key 'postion' in 'waypoints'; expected one of pausetime, position"}},
    {"a list where one table belongs",
     "{ Sequence = { { Ticks = 30 } } }",
     {"a:9: 'Sequence' must be a table { Ticks, Actions, Next }, found a list"}},
    {"one table's keys where a list belongs",
     "{ waypoints = { Source = 'a:4', position = { 0, 0 } } }",
     {"a:4: 'waypoints' must be a list of tables { { position, pausetime }, ... }, found the keys of one: give it "
      "braces of its own"}},
    {"a region's keys by its type",
     "{ Region = { Type = 2, Source = 'a:5', Position = { 0, 0 }, Size = { 1, 1 }, Radius = 4 } }",
     {"a:5: unknown key 'Radius' in 'Region', a rectangle; expected one of Position, Size, Type"}},
    {"a region of no type, and a condition, are left to their loaders",
     "{ Region = { Type = 9, Radius = 4 }, Condition = { type = 'and', anything = 1 } }",
     {}},
};

TEST(KeyCheck, NamesEachKeyThatTheDeclarationDoesNotGiveAtTheInnermostLine)
{
    const auto isNamed = [](const LuaObject&, const std::string&) { return false; };
    for (const sCase& check : kCases)
    {
        const LuaObject table = LuaObject::Evaluate(check.table);
        ASSERT_TRUE(table.IsTable()) << check.what;
        std::vector<std::string> mistakes;
        for (const Sim::sKeyMistake& mistake : Sim::CheckDeclaredKeys(table, kKindKeys, "Type", "a:9", isNamed))
            mistakes.push_back(mistake.place + ": " + mistake.text);
        EXPECT_EQ(mistakes, check.mistakes) << check.what;
    }
}

// A step that leads back to itself is walked once; a list whose shape its loader has named is not named again.
TEST(KeyCheck, WalksATableThatHoldsItselfOnceAndLeavesWhatItsLoaderNamed)
{
    LuaObject globals;
    ASSERT_TRUE(globals.DoString("step = { Ticks = 1, Tiks = 2 } step.Next = step "
                                 "kind = { Sequence = step, waypoints = { position = { 0, 0 } } }"));
    const auto isNamed = [](const LuaObject&, const std::string& key) { return key == "waypoints"; };
    std::vector<std::string> mistakes;
    for (const Sim::sKeyMistake& mistake : Sim::CheckDeclaredKeys(globals["kind"], kKindKeys, {}, "a:1", isNamed))
        mistakes.push_back(mistake.text);
    EXPECT_EQ(mistakes,
              std::vector<std::string>{"unknown key 'Tiks' in 'Sequence'; expected one of Actions, Next, Ticks"});
}

constexpr sKeyDecl kChoiceKeys[] = {{"weight"}, {"action", KeyKind::Action, KeyNeed::Required}};
constexpr sKeyDecl kRandomKeys[] = {{"choices", KeyKind::List, KeyNeed::Optional, kChoiceKeys}};

// An action written where a choice of actions belongs lacks the choice's action: the loader names that, and the
// action's own keys are not listed as well. A misspelt key beside the action is still named.
TEST(KeyCheck, LeavesATableThatLacksAKeyThatItMustGiveToItsLoader)
{
    const LuaObject table = LuaObject::Evaluate(
        "{ choices = { { Type = 'setint', var = 'a' }, { action = { Type = 'bp' }, wieght = 2 } } }");
    const auto isNamed = [](const LuaObject& holder, const std::string& key) {
        return key == "action" && !holder.Has("action");
    };
    std::vector<std::string> mistakes;
    for (const Sim::sKeyMistake& mistake : Sim::CheckDeclaredKeys(table, kRandomKeys, "Type", "a:1", isNamed))
        mistakes.push_back(mistake.text);
    EXPECT_EQ(mistakes, std::vector<std::string>{"unknown key 'wieght' in 'choices'; expected one of action, weight"});
}

} // namespace
