#include "app/LevelLoadJob.h"
#include "platform/audio/EventSystem.h"
#include "support/game/GameAtLoad.h"
#include "support/sim/LevelBuild.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kLevel = R"(local place = dofile("lib/props.lua")
local script = dofile("lib/level_script.lua")
level{ max = { 3000, 1500 } }
solid{ rect = { 0, 0, 3000, 500 } }
checkpoint{ initial = true, Name = "start", SpawnLocation = { 400, 530 } }
place.exit{ at = { 2700, 500 } }
)";

/// What a level adds, and the sound that it plays.
struct sPlayed
{
    const char* more;
    const char* sound;
};

const sPlayed kPlayed[] = {
    {"", "ambience/machines"},
    {"script.ambience(\"ambience/wind\", { 0, 0, 3000, 1500 })", "ambience/wind"},
    {"", "guard/shot"},
    {"place.guard{ at = { 1900, 500 }, facing = \"left\", patrol = { 1900, 700 } }", "guard/shot"},
    {"", "Props/Pickup"},
    {"", "tovak/HUD/objective"},
};

/// Whether the game could play the sound with the level loaded as it loads it, with the player's item type.
bool CouldPlay(sGameAtLoad& game, const std::string& sound)
{
    std::vector<std::string> errors;
    const std::unique_ptr<LevelLoadJob> loaded = game.Hold(errors);
    EXPECT_EQ(errors, std::vector<std::string>()) << sound;
    Audio::EventId event = Audio::EventId::None;
    const Audio::Result result = game.sound.GetSystem().CreateEvent(sound, event);
    game.sound.GetSystem().Release(event);
    EXPECT_NE(result, Audio::Result::UnknownEvent) << sound;
    return result == Audio::Result::Ok;
}

// The game logged "Could not play" for a sound that the build had let through.
TEST(LevelSoundGroups, TheBuildRefusesASoundOfTheLevelExactlyWhereTheGameCouldNotPlayIt)
{
    for (const sPlayed& played : kPlayed)
    {
        const std::string action = "actions{ { Type = \"playsound\", action = \"startlooping\", sound = \"" +
                                   std::string(played.sound) + "\" } }\n";
        const LevelBuild build(kLevel + std::string(played.more) + "\n" + action);
        const std::vector<std::string> built = build.Errors();
        sGameAtLoad game(build.DataFolder());
        EXPECT_EQ(built.empty(), CouldPlay(game, played.sound)) << played.more << " " << played.sound;
    }
}

} // namespace
