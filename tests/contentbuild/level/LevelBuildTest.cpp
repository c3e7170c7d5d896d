#include "support/sim/LevelBuild.h"
#include "sim/core/SimState.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kExit = "place.exit{";
constexpr const char* kCheckpoint = "checkpoint{ initial = true";
constexpr const char* kFloor = "solid{ rect = { 0, 0, WIDTH, FLOOR } }";

const sLevelMistake kMistakes[] = {
    {"a } dropped", kFloor, "solid{ rect = { 0, 0, WIDTH, FLOOR }", false, "'}' expected (to close '{' at line", 1},
    {"a misspelt action", kExit, "actions{ { Type = \"spawnobjectve\", name = \"escape\" } }", true,
     "Unknown action type: spawnobjectve"},
    {"a required key left out", kExit, "actions{ { Type = \"togglebool\" } }", true,
     "var not properly set for togglebool action"},
    {"a checkpoint without a place to spawn", kCheckpoint, "checkpoint{ initial = true, Name = \"start\" }", false,
     "checkpoint: the initial checkpoint must give a 'SpawnLocation' { x, y }, where the player appears"},
    {"a helper without its point", kExit, "place.guard{ facing = \"left\" }", true, "guard: 'at' is required"},
    {"a misspelt condition", kExit,
     "actions{ { Type = \"spawntrigger\", Condition = { type = \"constnat\", val = true } } }", true,
     "condition type 'constnat' is unknown here"},
    {"an unknown item type", kExit, "item{ type = \"crat\", at = { 800, FLOOR } }", true,
     "spawngameobject: 'name' must be the name of an item type, found \"crat\", which no file gives"},
    {"a trigger that names no action", kExit,
     "actions{ { Type = \"spawnregiontrigger\", TriggerCount = 1, Region = { Type = 2, Position = { 900, FLOOR }, "
     "Size = { 100, 100 } }, EnterActions = { { Type = \"opendoor\" } } } }",
     true, "Unknown action type: opendoor"},
    {"a helper's action that does not exist", kExit, "script.on_event(\"bell\", { { Type = \"ringbell\" } })", true,
     "Unknown action type: ringbell"},
    {"an action for every start, which script.finish declares, that does not exist", kExit,
     "script.at_every_start{ { Type = \"spawnfog\" } }", true, "Unknown action type: spawnfog"},
    {"a checkpoint's action that does not exist", kCheckpoint,
     "checkpoint{ initial = true, SpawnLocation = { 400, FLOOR + 30 }, Actions = { { Type = \"wakeguards\" } } }",
     false, "Unknown action type: wakeguards"},
    // Written over several lines, as the guide writes them: each is named at the line where its own table begins.
    {"a misspelt action in a list", kExit, R"(actions{
    { Type = "setint", var = "a", val = 1 },
    { Type = "updateobjectiv", name = "escape", action = "complete" },
})",
     true, "Unknown action type: updateobjectiv", 2},
    {"a misspelt action of a trigger", kExit, R"(actions{
    { Type = "spawnregiontrigger", TriggerCount = 1,
      Region = { Type = 2, Position = { 900, FLOOR }, Size = { 100, 100 } },
      EnterActions = {
          { Type = "setint", var = "a", val = 1 },
          { Type = "opendor" },
      } },
})",
     true, "Unknown action type: opendor", 5},
    {"a misspelt action in a branch", kExit, R"(actions{ {
    Type = "ifthenelse",
    condition = { type = 18, val = true },
    ifactions = { { Type = "setint", var = "a", val = 1 } },
    elseactions = {
        { Type = "ifthenelse", ifactions = {
            { Type = "setnit", var = "a", val = 2 } } },
    },
} })",
     true, "Unknown action type: setnit", 6},
    {"a misspelt condition inside a trigger", kExit, R"(actions{
    { Type = "spawntrigger", TriggerCount = 1,
      Condition = { type = "and", children = {
          { type = 18, val = true },
          { type = "constnat", val = true },
      } },
      Actions = { { Type = "setint", var = "a", val = 1 } } },
})",
     true, "condition type 'constnat' is unknown here", 4},
    {"a boolean constant without its value", kExit, R"(actions{
    { Type = "spawntrigger", TriggerCount = 1,
      Condition = {
          type = 18 },
      Actions = { { Type = "setint", var = "a", val = 1 } } },
})",
     true, "val not specified in constant node", 2},
    {"a misspelt action that a helper is given", kExit, R"(place.objective{ at = { 2000, FLOOR }, name = "bell",
    actions = {
        { Type = "unlockitm", unlock = "bell" },
    } })",
     true, "Unknown action type: unlockitm", 2},
    {"a misspelt action that a helper keeps for every start", kExit, R"(script.at_every_start{
    { Type = "togglefow", val = false },
    { Type = "spawnfog" },
})",
     true, "Unknown action type: spawnfog", 2},
    {"a helper's point that is a number", kExit, R"(place.guard{
    at = 1900, facing = "left",
})",
     true, "guard: 'at' must be a position { x, y }"},
    {"a helper's patrol that is a number", kExit, R"(place.guard{ at = { 1900, FLOOR },
    patrol = 1900 })",
     true, "guard: 'patrol' must be a list of numbers { 1900, 700, ... }"},
    {"a helper's end that is a number", kExit, R"(place.hand_line{ from = { 1200, FLOOR + 300 },
    to = 5 })",
     true, "hand_line: 'to' must be a position { x, y }"},
    {"a helper's argument left out", kExit, "dusk.house(1200, nil, FLOOR, 400)", true,
     "house: 'width' (argument 2) is required"},
    {"a helper given a number in place of its keys", kExit, "place.guard(1900)", true,
     "guard: takes a table of its keys { ... }"},
    {"a single action where a helper wants its list, which would never run", kExit,
     "script.at_every_start{ Type = \"togglefow\", val = false }", true,
     "at_every_start: 'list' (argument 1) must be a list of actions { { Type = ... }, ... }"},
    {"a helper's second argument of the wrong kind", kExit, "script.camera_zone(\"roofs\", { 1000, FLOOR, 400 })", true,
     "camera_zone: 'area' (argument 2) must be an area { x, y, width, height }"},
};

TEST(LevelBuild, EachMistakeStopsTheBuildAtTheDesignersLineAndTheDocsLevelBuilds)
{
    const std::string level = FirstLevelOfTheDoc();
    EXPECT_EQ(LevelBuild(level).Errors(), std::vector<std::string>());

    for (const sLevelMistake& mistake : kMistakes)
    {
        SCOPED_TRACE(mistake.what);
        const std::string place = PlaceOf(level, mistake);
        const std::vector<std::string> errors = LevelBuild(WithMistake(level, mistake)).Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(place + ": ")) << errors[0];
        EXPECT_NE(errors[0].find(mistake.reason), std::string::npos) << errors[0];
    }
}

TEST(LevelBuild, TheDocsFirstLevelIsWonByWalkingRight)
{
    constexpr std::int32_t kFinish = 1; // What the exit's gate ends the level with.
    TestLevel level(FirstLevelOfTheDoc() + "\nplayer_type{ 'player' }", {.levelName = "alley", .gameContent = true});
    level.SetStick(0.0f);
    const auto isWon = [&] { return level.Simulation().State().result.result == kFinish; };
    EXPECT_GT(level.StepUntil(isWon, 60 * 60), 0) << level.Log().Text();
}

} // namespace
