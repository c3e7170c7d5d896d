#include "support/game/GameAtLoad.h"
#include "support/sim/LevelBuild.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Strings = std::vector<std::string>;

constexpr const char* kLevel = R"(local place = dofile("lib/props.lua")
level{ max = { 3000, 1500 } }
solid{ rect = { 0, 0, 3000, 500 } }
checkpoint{ initial = true, Name = "start", SpawnLocation = { 400, 530 } }
place.exit{ at = { 2700, 500 } }
)";

std::string Lines(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

/// A kind of file that a level's load reads, named by the level or lying beside it.
struct sLevelRead
{
    const char* what;
    const char* action; ///< Added to the level; empty for none.
    const char* file;   ///< A file that the test writes below the content folder; null for none.
    const char* text;
    const char* refusal;     ///< What the build says, and the game's load too; null where both play the level.
    int refusedAt = 0;       ///< The line of the script that the refusal names, if it names one.
    bool gameRefuses = true; ///< False where the game plays the level all the same, but without the file.
};

const sLevelRead kReads[] = {
    {"a PEG effect that is missing", R"(actions{ { Type = "pegeffectaction", filename = "nosuch" } })", nullptr,
     nullptr, "couldn't open file 'peg/nosuch'"},
    {"an item type that is missing", R"(item{ type = "crat", at = { 800, 500 } })", nullptr, nullptr,
     "spawngameobject: 'name' must be the name of an item type, found \"crat\", which no file gives"},
    // An item type of the level's own, and what it loads.
    {"an item type whose state graph is missing", R"(item{ type = "rattle", at = { 800, 500 } })",
     "attributes/rattle.lua", "stategraph = { statefile = \"nosuch\" }\n", "cannot open 'stategraphs/nosuch.lua'"},
    {"an item type whose behaviour graph is missing", R"(item{ type = "rattle", at = { 800, 500 } })",
     "attributes/rattle.lua", "ai = { bgraph = \"nosuch\" }\n", "cannot open 'behaviourgraphs/nosuch.lua'"},
    {"an item type whose animation is missing", R"(item{ type = "rattle", at = { 800, 500 } })",
     "attributes/rattle.lua", "viz = { sources = { \"nosuch\" } }\n", nullptr},
    // The game plays on without them, and logs the build's line.
    {"an effect that is missing", R"(actions{ { Type = "spawnFX", fx = "nosuch" } })", nullptr, nullptr,
     "spawnFX: 'fx' must be the name of an effect, found \"nosuch\", which no file gives", 0, false},
    {"a sound that is missing", R"(actions{ { Type = "playmusic", action = "playambient", music = "nosuch" } })",
     nullptr, nullptr, "playmusic: 'music' must be the name of a sound, found \"nosuch\", which no file gives", 0,
     false},
    {"a cinematic that is missing", R"(actions{ { Type = "playcinematic", Name = "nosuch" } })", nullptr, nullptr,
     "playcinematic: 'Name' must be the name of a cinematic, found \"nosuch\", which no file gives", 0, false},
    {"cameras that are missing", "", nullptr, nullptr, nullptr},
    {"cameras that load", "", "levels/alley/cameras.lua", "PanRadius = 250\nCameras = {}\n", nullptr},
    {"cameras that raise an error", "", "levels/alley/cameras.lua", "PanRadius = 250\n\nerror('boom')\n", "boom", 3},
    {"cameras that never end", "", "levels/alley/cameras.lua", "PanRadius = 250\nwhile true do\nend\n",
     "the script runs for too long", 2},
    // The level plays without the rail, and a push of it is named there, not at the level's line.
    {"cameras with a rail edge to a node that it lacks", R"(actions{ { Type = "PushCamera", id = "lane" } })",
     "levels/alley/cameras.lua",
     "Cameras = {\n    { Type = 'RailCameraDefinition', Parameters = { id = 'lane' }, node0 = {}, node1 = {},\n"
     "      edge0 = { node1 = 0, node2 = 5 } } }\n",
     "rail camera \"lane\" is left out: edge0 has node2 = 5, but the rail has node0 to node1 only", 3, false},
    {"seals that load", "", "levels/alley/objectives.lua", "Seals = {}\n", nullptr},
    // The game's catalogue reads them, and leaves a level's seals out if they do not run.
    {"seals that raise an error", "", "levels/alley/objectives.lua", "Seals = {}\nerror('boom')\n", "boom", 2, false},
};

TEST(LevelReads, TheBuildRefusesWhatTheGameRefusesOrLeavesOut)
{
    for (const sLevelRead& read : kReads)
    {
        SCOPED_TRACE(read.what);
        const LevelBuild build(kLevel + std::string(read.action) + "\n");
        if (read.file)
            build.Write(read.file, read.text);
        const Strings built = build.Errors();
        sGameAtLoad game(build.DataFolder());
        const Strings played = game.Load();
        if (!read.refusal)
        {
            EXPECT_EQ(built, Strings{});
            EXPECT_EQ(played, Strings{});
            continue;
        }
        const std::string place =
            read.refusedAt ? std::string(read.file) + ":" + std::to_string(read.refusedAt) + ": " : "";
        ASSERT_EQ(built.size(), 1u) << Lines(built);
        EXPECT_NE(built[0].find(place + read.refusal), std::string::npos) << built[0];
        if (read.gameRefuses)
        {
            EXPECT_NE(Lines(played).find(place + read.refusal), std::string::npos) << Lines(played);
        }
        else
        {
            EXPECT_EQ(played, Strings{});
            // A field that the level's script holds is named once in the log as the game plays on.
            if (*read.action)
            {
                EXPECT_EQ(game.Logged(place + read.refusal), 1) << Lines(game.logged);
            }
        }
    }
}

TEST(LevelReads, EveryLevelThatNamesABrokenItemTypeSaysWhy)
{
    const std::string level = kLevel + std::string(R"(item{ type = "rattle", at = { 800, 500 } })") + "\n";
    const LevelBuild build(level);
    build.Write("levels/yard.level.lua", level);
    build.Write("attributes/rattle.lua", "stategraph = { statefile = \"nosuch\" }\n");
    const Strings built = build.Errors();
    ASSERT_EQ(built.size(), 2u) << Lines(built);
    for (const std::string& error : built)
        EXPECT_NE(error.find("cannot open 'stategraphs/nosuch.lua'"), std::string::npos) << error;
}

} // namespace
