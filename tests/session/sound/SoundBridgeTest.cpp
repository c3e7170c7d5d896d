#include "input/ControllerSource.h"
#include "session/GameSimInterface.h"
#include "session/LocalGame.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/output/SoundEvents.h"
#include "support/SoundProject.h"
#include "support/sim/TestLevelFiles.h"
#include "util/StartupOptions.h"
#include "util/Units.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

constexpr const char* kLevel = R"(
    item_type{ name = "hero", type = "player", physics = { fixed = true } }
    player{ type = "hero", at = { 25, 75 } }
    local function count(event)
        return { handlertype = "normal", event = event,
                 actions = { { Type = "counteraction", action = "inc", value = 1, name = event } } }
    end
    state_graph{ name = "talker", States = { { name = "idle" } }, DefaultEvents = { count("onbeginspeech"), count("onendspeech") } }
    item_type{ name = "talker", physics = { fixed = true } }
    item{ type = "talker", name = "a", at = { 0, 0 } }
    item{ type = "talker", name = "b", at = { 50, 0 } }
)";

/// A game without a window, heard through the loopback output.
class LevelSound : public testing::Test, private Input::ControllerSource
{
protected:
    ~LevelSound() override { StartupOptions() = {}; }

    void Start(const std::string& actions)
    {
        files.emplace(kLevel + ("actions{ " + actions + " }"), sTestLevelOptions{.prepareFiles = WriteSoundProject});
        sound.emplace(Audio::Output::Loopback);
        LoadSoundProject(*sound);
        const Sim::LevelData* level = files->Load();
        ASSERT_NE(level, nullptr) << files->Log().Text();
        game.emplace(*level, files->StartParams(), static_cast<ControllerSource&>(*this));
        game->Start();
    }

    /// How loud the last frame was.
    float Play(int frames)
    {
        float loudness = 0.0f;
        for (; frames > 0; --frames)
        {
            game->FrameStep(kTickSeconds);
            loudness = Listen(*sound, kTickSeconds).Both();
        }
        return loudness;
    }

    std::vector<const Audio::Event*> Playing(const char* name) const { return sound->GetSystem().FindRunning(name); }

    std::optional<TestLevelFiles> files;
    std::optional<FenkSound> sound;
    std::optional<LocalGame> game;

private:
    Input::sControllerState ReadController(std::int32_t) override { return {}; }
};

constexpr const char* kRegionAndMusic = R"(
    { Type = "spawnsoundregion", sound = "test/loop", region = { Type = 2, Position = { 0, 0 }, Size = { 100, 100 } },
      voltr = 0, volbl = 0, volbr = 0 },
    { Type = "playmusic", action = "playactive", music = "tune", default = true })";

TEST_F(LevelSound, ARegionPlaysInsideAndAgainAfterARestore)
{
    Start(kRegionAndMusic);
    EXPECT_GT(Play(10), 0.05f);
    EXPECT_EQ(Playing("test/loop").at(0)->GetParameter("volume"), 0.5625f);

    QuickSave::PerformQuickSave(*game);
    game->GetSimulation().GetPlayerItem()->PlaceInState({150.0f, 75.0f}, {});
    sound->StopMusic();
    EXPECT_LT(Play(10), 0.001f);

    for (int restore = 0; restore < 2; ++restore)
    {
        ASSERT_TRUE(QuickSave::PerformQuickRestore(*game));
        Play(10);
        EXPECT_EQ(Playing("test/loop").size(), 1u);
        EXPECT_TRUE(sound->GetSystem().IsCuePlaying("tune"));
    }
    game.reset();
    Listen(*sound, 0.1f);
    EXPECT_LT(Listen(*sound, 0.1f).Both(), 0.001f);
}

TEST_F(LevelSound, TheOptionsSilenceMusicAndSoundsApart)
{
    StartupOptions().noMusic = true;
    Start(kRegionAndMusic);
    Play(2);
    EXPECT_EQ(Playing("test/loop").size(), 1u);
    EXPECT_FALSE(sound->GetSystem().IsCuePlaying("tune"));

    QuickSave::PerformQuickSave(*game);
    StartupOptions() = {.noSound = true};
    QuickSave::PerformQuickRestore(*game);
    Play(2);
    EXPECT_TRUE(Playing("test/loop").empty());
    EXPECT_TRUE(sound->GetSystem().IsCuePlaying("tune"));
}

TEST_F(LevelSound, EachSpeakerOfAConversationHearsOfHisLineAndAPauseHoldsIt)
{
    Start(R"({ Type = "timedseq", Sequence = { Ticks = 1, Actions = { { Type = "playconversation", maxtime = 9,
               lines = { { tag = "a", line = "test/short" }, { tag = "b", line = "test/short" } } } } } })");
    const auto tally = [&] {
        std::string text;
        for (const char* speaker : {"a", "b"})
            for (const cHashedString event : {"onbeginspeech"_hash, "onendspeech"_hash})
                text += std::to_string(int(game->GetSimulation()
                                               .GetRegistry()
                                               .FindByTag(cHashedString(speaker))
                                               ->State()
                                               .counters.Get(event)));
        return text;
    };
    Play(4);
    EXPECT_EQ(tally(), "1000");
    game->Pause(true);
    game->Pause(true);
    Play(60);
    game->Pause(false);
    EXPECT_TRUE(sound->IsVoicePaused());
    game->Pause(false);
    Play(2);
    EXPECT_EQ(tally(), "1000");
    Play(30);
    EXPECT_EQ(tally(), "1111");
}

TEST_F(LevelSound, TheReportsOfALineNameItsEventAndItsSpeaker)
{
    Start(R"({ Type = "timedseq", Sequence = { Ticks = 1, Actions = { { Type = "playconversation", maxtime = 9,
               lines = { { tag = "a", line = "test/short" } } } } } })");
    std::vector<std::string> reports;
    const Sim::ItemId speaker = game->GetSimulation().GetRegistry().FindByTag("a"_hash)->GetId();
    game->GetSimInterface().SetEventObserver([&](const Sim::cSimExternalEvent& event) {
        const auto* sound = event.As<Sim::cSoundEvent>();
        if (sound &&
            (sound->command == Sim::SoundCommand::SpeechStarted || sound->command == Sim::SoundCommand::SpeechFinished))
            reports.push_back(std::to_string(int(sound->command)) + " " + sound->name +
                              (sound->itemId == speaker ? " a" : " ?"));
    });
    Play(40);
    EXPECT_EQ(reports, (std::vector<std::string>{"24 test/short a", "25 test/short a"}));
}

} // namespace
