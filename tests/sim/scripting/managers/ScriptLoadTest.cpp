#include "sim/core/LevelData.h"
#include "sim/scripting/LoadComplaints.h"
#include "support/sim/TestLevelFiles.h"
#include "util/Log.h"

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

TEST(ScriptLoad, AnEntryThatFailsIsNamedByItsSourceInTheLoadersOwnWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Source = 'levels/a.level.lua'  Actions = { { Type = 'setint', Source = 'levels/a.level.lua:3' },"
         "                                           { Type = 'x', Source = 'levels/a.level.lua:4' } }",
         "levels/a.level.lua:4: Unknown action type: x"},
        {"Source = 'levels/a.level.lua'  ActionMap = { { name = 'go', actions = { { Type = 'togglebool' } } } }",
         "levels/a.level.lua: var not properly set for togglebool action; Unknown error loading action: UNK"},
        {"Actions = { { Type = 'spawntrigger', Source = 'levels/a.level.lua:5', Condition = { type = 'and',"
         "                                               children = { { type = 'constnat', val = true } } } } }",
         "levels/a.level.lua:5: condition type 'constnat' is unknown here; Unknown error loading action: UNK"},
        {"Actions = { { Type = 'ifthenelse', ifactions = { { Type = 'x' } } } }",
         "levels/test/script.lua: Unknown action type: x; Unknown error loading action: UNK"},
        // The innermost table that has a place of its own and does not load is named, not the entry around it.
        {"Actions = { { Type = 'ifthenelse', Source = 'levels/a.level.lua:5', ifactions = {"
         "              { Type = 'setint', Source = 'levels/a.level.lua:6' }, { Type = 'ifthenelse', elseactions = {"
         "                  { Type = 'x', Source = 'levels/a.level.lua:8' } } } } } }",
         "levels/a.level.lua:8: Unknown action type: x; Unknown error loading action: UNK; "
         "Unknown error loading action: UNK"},
        {"Actions = { { Type = 'spawntrigger', Source = 'levels/a.level.lua:5', Condition = { type = 'not',"
         "              node = { type = 18, Source = 'levels/a.level.lua:6' } } } }",
         "levels/a.level.lua:6: val not specified in constant node; Unknown error loading action: UNK"},
        {"Checkpoints = { Checkpoints = { { Name = 'b', Source = 'levels/a.level.lua:9', Actions = { {} } } } }",
         "levels/a.level.lua:9: Unknown action type: ; CheckpointContainer::LoadLua -- failed loading checkpoint 'b'; "
         "LevelData::LoadActions -- failed loading checkpoints table."},
    };
    for (const auto& [script, failure] : cases)
    {
        const LoadedScript load(script);
        EXPECT_FALSE(load.loaded) << script;
        EXPECT_EQ(load.failure, failure);
    }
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
         "levels/a.level.lua:2: no initial checkpoint gives a SpawnLocation; "
         "cCampaignGameMode::Init() -- no spawn location found for main player"},
        {"Source = 'levels/a.level.lua'  Checkpoints = { Checkpoints = { { Name = 'b', SpawnLocation = { 0, 9 } } } }",
         "levels/a.level.lua: no initial checkpoint gives a SpawnLocation; "
         "cCampaignGameMode::Init() -- no spawn location found for main player"},
    };
    for (const auto& [script, fault] : cases)
    {
        const LoadedScript load(script);
        EXPECT_TRUE(load.loaded) << load.failure << " in the level that a player could not appear in either";
        EXPECT_EQ(load.level.playerSpawnFault, fault) << script;
    }
}

} // namespace
