#include "support/sim/LevelBuild.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

constexpr const char* kExit = "place.exit{";
constexpr const char* kGuard = "place.guard{ at = { 1900, FLOOR }, facing = \"left\", patrol = { 1900, 700 } }\n";
constexpr const char* kAdvice = "\". List it in the soundgroups of an item type that the level places, or give the "
                                "sound to an ambience or a sound region";

/// A sound played, in the guide's level, from data that nothing loads there, and the line naming its group; or, with
/// no group, a sound that plays, as its group is the player's, the game's own, or loaded by what the level places.
struct sPlayedRow
{
    const char* what;
    std::string edit;
    const char* group = nullptr;
    const char* reason = nullptr;
};

const sPlayedRow kRows[] = {
    {"the guard's group, loaded by a guard",
     kGuard + std::string("actions{ { Type = \"playsound\", action = \"playsound\", sound = \"guard/shot\" } }")},
    {"a loop that an ambience of the level loads",
     "script.ambience(\"ambience/wind\", { 0, 0, 3000, 1500 })\n"
     "actions{ { Type = \"playsound\", action = \"startlooping\", sound = \"ambience/wind\" } }"},
    {"the player's group, and the game's own",
     "actions{ { Type = \"playsound\", action = \"playsound\", sound = \"Props/Pickup\" },\n"
     "         { Type = \"playsound\", action = \"playsound\", sound = \"tovak/HUD/objective\" } }"},
    {"a loop of a group that nothing loads",
     "actions{ { Type = \"playsound\", action = \"startlooping\", sound = \"ambience/machines\" } }", "ambience",
     "playsound: 'sound' \"ambience/machines\""},
    {"a sound of the guard's group, with no guard",
     "actions{ { Type = \"playsound\", action = \"playsound\", sound = \"guard/shot\" } }", "guard",
     "playsound: 'sound' \"guard/shot\""},
    {"a line of a conversation",
     "actions{ { Type = \"playconversation\", lines = { { tag = \"guard\", line = \"guard/calm\" } } } }", "guard",
     "playconversation: 'line' \"guard/calm\""},
    {"ambient music set by an action",
     "actions{ { Type = \"playmusic\", action = \"setambient\", music = \"ambience/machines\" } }", "ambience",
     "playmusic: 'music' \"ambience/machines\""},
    {"ambient music that plays what it names",
     "actions{ { Type = \"playmusic\", action = \"playambient\", music = \"ambience/machines\" } }"},
    {"a checkpoint's ambient music",
     "checkpoint{ Name = \"roof\", Region = { Type = 2, Position = { 900, FLOOR }, Size = { 100, 100 } },\n"
     "            SpawnLocation = { 1500, FLOOR }, AmbientMusic = \"ambience/wind\" }",
     "ambience", "checkpoint: 'AmbientMusic' \"ambience/wind\""},
};

// Each built without a word, and the game said only "Could not play" as it played the level. Each row is a level of its
// own, and one build makes them all, the guard's level among them: a group that one level loads is not taken for
// another's.
TEST(LevelSounds, ASoundFromAGroupThatTheLevelDoesNotLoadStopsTheBuildNamingTheGroup)
{
    const std::string level = FirstLevelOfTheDoc();
    const LevelBuild build(level);
    const std::vector<std::string> expected =
        build.WriteRows(std::size(kRows), [&](std::size_t row, const std::string& file) {
            const sPlayedRow& played = kRows[row];
            const sLevelMistake mistake = {played.what, kExit, played.edit.c_str(), true, ""};
            sRowLevel written{WithMistake(level, mistake), ""};
            if (played.group)
                written.error = file + ":" + std::to_string(LineOf(written.source, played.edit.substr(0, 20))) + ": " +
                                played.reason + " would not play: nothing in the level loads its sound group \"" +
                                played.group + kAdvice;
            return written;
        });
    EXPECT_EQ(build.SortedErrors(), expected);
}

} // namespace
