#include "sim/core/LevelData.h"
#include "sim/scripting/LoadComplaints.h"
#include "support/sim/TestLevelFiles.h"
#include "util/Log.h"
#include "util/LogSystem.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace
{

/// The level "test" with this as its compiled script, loaded as the game loads it.
struct LoadedScript
{
    explicit LoadedScript(std::string_view script)
    {
        files.Files().Write("levels/test/script.lua", script);
        loaded = level.Load(failure);
    }

    TestLevelFiles files{""};
    Sim::LevelData level{"test"};
    std::string failure;
    bool loaded = false;
};

// One mistake, one reason: what the tables around it log as they fail in turn says nothing more.
TEST(ScriptLoad, AnEntryThatFailsIsNamedByItsSourceInTheLoadersOwnWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Source = 'levels/a.level.lua'  Actions = { { Type = 'setint', Source = 'levels/a.level.lua:3' },"
         "                                           { Type = 'x', Source = 'levels/a.level.lua:4' } }",
         "levels/a.level.lua:4: Unknown action type: x"},
        {"Source = 'levels/a.level.lua'  ActionMap = { { name = 'go', actions = { { Type = 'togglebool' } } } }",
         "levels/a.level.lua: var not properly set for togglebool action"},
        {"Actions = { { Type = 'spawntrigger', Source = 'levels/a.level.lua:5', Condition = { type = 'and',"
         "                                               children = { { type = 'constnat', val = true } } } } }",
         "levels/a.level.lua:5: condition type 'constnat' is unknown here"},
        {"Actions = { { Type = 'ifthenelse', ifactions = { { Type = 'x' } } } }",
         "levels/test/script.lua: Unknown action type: x"},
        // The innermost table that has a place of its own and does not load is named, not the entry around it.
        {"Actions = { { Type = 'ifthenelse', Source = 'levels/a.level.lua:5', ifactions = {"
         "              { Type = 'setint', Source = 'levels/a.level.lua:6' }, { Type = 'ifthenelse', elseactions = {"
         "                  { Type = 'x', Source = 'levels/a.level.lua:8' } } } } } }",
         "levels/a.level.lua:8: Unknown action type: x"},
        {"Actions = { { Type = 'spawntrigger', Source = 'levels/a.level.lua:5', Condition = { type = 'not',"
         "              node = { type = 18, Source = 'levels/a.level.lua:6' } } } }",
         "levels/a.level.lua:6: val not specified in constant node"},
        {"Checkpoints = { Checkpoints = { { Name = 'b', Source = 'levels/a.level.lua:9', Actions = { {} } } } }",
         "levels/a.level.lua:9: Unknown action type: "},
    };
    for (const auto& [script, failure] : cases)
    {
        const LoadedScript load(script);
        EXPECT_FALSE(load.loaded) << script;
        EXPECT_EQ(load.failure, failure);
    }
}

// A level built elsewhere plays with the defaults of its fields of the wrong shape, as it always has, and the log
// names each once at its source.
TEST(ScriptLoad, AFieldOfTheWrongShapeLoadsAsItsDefaultAndIsLoggedOnceAtItsSource)
{
    std::vector<std::string> logged;
    const db::ThreadLines log(logged, db::LogLevel::Information);
    const LoadedScript load(
        "Source = 'levels/a.level.lua'"
        "Actions = { { Type = 'spawnregiontrigger', Source = 'levels/a.level.lua:3', Region = 5,"
        "              EnterActions = { { Type = 'setfloat', var = 'a', val = 'high' } } },"
        "            { Type = 'PopCamera', Source = 'levels/a.level.lua:4', id = 'roofs' } }"
        "Checkpoints = { Initial = { Name = 'a', Source = 'levels/a.level.lua:6', SpawnLocation = { 0, 9 },"
        "                            Region = { Type = 9, Source = 'levels/a.level.lua:7' } } }");
    const std::vector<std::string> mistakes = {
        "levels/a.level.lua:3: setfloat: 'val' must be a number, found the text \"high\"",
        "levels/a.level.lua:3: spawnregiontrigger: 'Region' must be a region { Type = 2, Position = { x, y }, "
        "Size = { width, height } }, found the number 5",
        "levels/a.level.lua:7: checkpoint: 'Type' must be 1 (a point), 2 (a rectangle), 3 (a circle) or 4 (a polygon), "
        "found the number 9"};
    EXPECT_TRUE(load.loaded) << load.failure;
    EXPECT_EQ(load.level.scriptMistakes, mistakes);
    for (const std::string& mistake : mistakes)
        EXPECT_EQ(std::ranges::count(logged, mistake), 1) << mistake;
}

// Left out, a control's check is one that never holds, as the log says.
TEST(ScriptLoad, AKeyLeftOutForItsDefaultIsNoMistake)
{
    const LoadedScript load(
        "Actions = { { Type = 'spawntrigger', Condition = { type = 'checkcontrol', controlval = 12 } } }");
    EXPECT_TRUE(load.loaded) << load.failure;
    EXPECT_EQ(load.level.scriptMistakes, std::vector<std::string>());
}

TEST(ScriptLoad, TheReasonsAreWhatTheLoadingThreadLogs)
{
    Sim::cLoadComplaints complaints;
    std::thread([] { LogInfo(LogChannel::Game, "elsewhere"); }).join();
    LogInfo(LogChannel::Load, "first");
    LogError(LogChannel::Lua, "second");
    EXPECT_EQ(complaints.Take(), "first; second");
    EXPECT_EQ(complaints.Take(), "");
}

TEST(ScriptLoad, ALevelTellsWhyAPlayerCouldNotAppearInIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Checkpoints = { Initial = { Name = 'a', SpawnLocation = { 0, 9 } } }", ""},
        {"Checkpoints = { Initial = { Name = 'a', SpawnLocation0 = { 0, 9 } } }", ""},
        {"Checkpoints = { Initial = { Name = 'a', Source = 'levels/a.level.lua:2', SpawnLocation1 = { 0, 9 } } }",
         "levels/a.level.lua:2: checkpoint: the initial checkpoint must give a 'SpawnLocation' { x, y }, where the "
         "player appears"},
        {"Source = 'levels/a.level.lua'  Checkpoints = { Checkpoints = { { Name = 'b', SpawnLocation = { 0, 9 } } } }",
         "levels/a.level.lua: no checkpoint is the initial one: give one checkpoint{ initial = true, SpawnLocation = "
         "{ x, y } }, where the player appears"},
    };
    for (const auto& [script, fault] : cases)
    {
        const LoadedScript load(script);
        EXPECT_TRUE(load.loaded) << load.failure << " in the level that a player could not appear in either";
        EXPECT_EQ(load.level.playerSpawnFault, fault) << script;
    }
}

} // namespace
