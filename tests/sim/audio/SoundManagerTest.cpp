#include "sim/audio/SoundManager.h"

#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/output/ReplayPacket.h"
#include "support/sim/ScriptedLevel.h"

#include <gtest/gtest.h>

using Sim::SoundCommand;

namespace
{

constexpr const char* kStage = R"(
    item_type{ name = "hero", type = "player", physics = { fixed = true },
               sound = { filterfmodrange = 100, filterdistance = 1000, volumefmodrange = 50, volumedistance = 2000 } }
    item_type{ name = "radio", physics = { fixed = true } }
    item_type{ name = "watch", physics = { fixed = true, maxsounddistance = 10 } }
    behaviour_graph{ name = "still", states = { { name = "idle" } } }
    item_type{ name = "guard", type = "ai", physics = { fixed = true }, ai = { bgraph = "still" }, voices = { "Bo" } }
    player{ type = "hero", at = { 500, 500 } }
)";

constexpr const char* kStartLoop = R"({ { Type = "playsound", action = "StartLooping", sound = "hum" } })";

std::vector<const Sim::cSoundEvent*> Raised(TestLevel& level, SoundCommand command)
{
    auto events = level.External().Events<Sim::cSoundEvent>();
    std::erase_if(events, [=](const Sim::cSoundEvent* event) { return event->command != command; });
    return events;
}

/// "kind:name " for each music event since the last call.
std::string TakeMusic(TestLevel& level)
{
    std::string text;
    for (const Sim::cMusicEvent* event : level.External().Events<Sim::cMusicEvent>())
        text += std::to_string(int(event->command)) + ":" + event->name + event->parameterName + " ";
    level.ClearEvents();
    return text;
}

TEST(SoundManager, ALoopIsHeardInPlainSightAndPausedOnceBehindAWall)
{
    TestLevel level(std::string(kStage) + R"(
        wall{ x = 300, faces = "left" }
        item{ type = "radio", name = "near", at = { 900, 500 } }
        item{ type = "radio", name = "hidden", at = { 100, 500 } }
    )");
    level.Run(kStartLoop, "near");
    level.Run(kStartLoop, "hidden");
    level.Step(200);

    const auto paused = Raised(level, SoundCommand::PauseItemSounds);
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0]->itemId, level.Item("hidden").GetId());
    Replay::sReplayPacket frame;
    level.Simulation().FillFramePacket(frame, {});
    ASSERT_EQ(frame.sound.emitters.size(), 1u);
    EXPECT_FLOAT_EQ(frame.sound.emitters[0].body.filter, 40.0f);
    EXPECT_FLOAT_EQ(frame.sound.emitters[0].body.distance, 10.0f);

    level.ClearEvents();
    const Sim::ItemId retired = level.Item("near").GetId();
    level.Simulation().GetRegistry().RetireItem(retired);
    level.Simulation().GetSoundManager()->AddLoop(Sim::kNoItem, {}, 0.0f); // Dropped without a word.
    level.Player().PlaceInState({200.0f, 500.0f}, {});
    level.Step(130);
    EXPECT_EQ(Raised(level, SoundCommand::ResumeItemSounds).size(), 1u);
    const auto released = Raised(level, SoundCommand::StopAllLoopingSounds);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0]->itemId, retired);
}

TEST(SoundManager, ALoopAddedDuringAMomentInEarshotIsPausedWithTheOthers)
{
    TestLevel level(std::string(kStage) + R"(
        wall{ x = 300, faces = "left" }
        item{ type = "radio", name = "hidden", at = { 100, 500 } }
    )");
    level.Run(kStartLoop, "hidden");
    level.Player().PlaceInState({200.0f, 500.0f}, {});
    level.Run(R"({ { Type = "playsound", action = "startlooping", sound = "crackle" } })", "hidden");
    level.Player().PlaceInState({500.0f, 500.0f}, {});
    level.ClearEvents();
    level.Step(130);
    EXPECT_EQ(Raised(level, SoundCommand::PauseItemSounds).size(), 1u);
}

TEST(SoundManager, AOneShotOutOfItsOwnRangeIsNotRaised)
{
    TestLevel level(std::string(kStage) + R"(
        item{ type = "watch", name = "near", at = { 899, 500 } }
        item{ type = "watch", name = "far", at = { 900, 500 } }
    )");
    for (const char* watch : {"near", "far"})
        level.Run(R"({ { Type = "playsound", action = "playsound", sound = "tick" } })", watch);
    ASSERT_EQ(Raised(level, SoundCommand::PlaySound).size(), 1u);
    EXPECT_EQ(Raised(level, SoundCommand::PlaySound)[0]->itemId, level.Item("near").GetId());
}

TEST(SoundManager, SpeechTakesItsSpeakersVoiceAndMoodAndBreaksOffHisConversation)
{
    TestLevel level(std::string(kStage) + R"(
        item{ type = "guard", name = "a", at = { 600, 500 } }
        item{ type = "radio", name = "b", at = { 800, 500 } }
    )");
    level.Run(R"({ { Type = "playconversation", maxtime = 9,
                     lines = { { tag = "a", line = "hello" }, { tag = "b", line = "hi", delay = 250 } } } })");
    ASSERT_EQ(Raised(level, SoundCommand::QueueSpeech).size(), 2u);
    // A line's delay goes to the speech queue as it stands, in milliseconds.
    EXPECT_EQ(Raised(level, SoundCommand::QueueSpeech)[1]->parameterValue, 250.0f);
    EXPECT_EQ(Raised(level, SoundCommand::StartConversation).at(0)->position.x, 700.0f);

    level.ClearEvents();
    for (const char* speaker : {"b", "a"})
        level.Run(R"({ { Type = "setalertlevel", level = "agitated" },
                       { Type = "playsound", action = "playspeech", sound = "vo/<voice>/Alert", usealertlevel = true } })",
                  speaker);
    EXPECT_EQ(Raised(level, SoundCommand::PlaySpeech).at(0)->name, "vo/<voice>/Alert");
    EXPECT_EQ(Raised(level, SoundCommand::PlaySpeech).at(1)->name, "vo/Bo/Agitated/Alert_AGT");
    EXPECT_EQ(Raised(level, SoundCommand::ResetConversation).size(), 1u);
}

TEST(SoundManager, AConversationEndsWithItsTimeAndNeedsEverySpeaker)
{
    TestLevel level(std::string(kStage) + R"(item{ type = "radio", name = "a", at = { 600, 500 } })");
    level.Run(R"({ { Type = "playconversation", maxtime = 9, lines = { { tag = "a" }, { tag = "absent" } } } })");
    EXPECT_TRUE(Raised(level, SoundCommand::StartConversation).empty());

    level.Run(R"({ { Type = "playconversation", maxtime = 1.5, lines = { { tag = "a" } } } })");
    level.ClearEvents();
    level.Step(90);
    EXPECT_TRUE(Raised(level, SoundCommand::ResetConversation).empty());
    level.Step(60);
    EXPECT_EQ(Raised(level, SoundCommand::ResetConversation).size(), 1u);
}

TEST(SoundManager, TheHighestAmbientRegionDecidesAndAllLendTheirTags)
{
    ScriptedLevel level(std::string(kStage) + R"(
        local function over(size, keys)
            keys.Type, keys.region = "spawnambientregion", { Type = 3, Position = { 500, 500 }, Radius = size }
            return keys
        end
        item{ type = "radio", at = { 650, 500 } }
        actions{ over(0, { setdefault = true, setsound = true, sound = "wind" }),
                 over(100, { priority = 5, setsound = true, sound = "drip", tags = { "cave" } }),
                 over(200, { priority = 1, setsound = true, sound = "rain", setreverb = true, reverb = "hall",
                             tags = { "wet" } }) }
    )");
    const auto hasTag = [&](const char* tag, const char* item) {
        return level.Holds(std::string(R"({ type = "hasambienttag", tag = ")") + tag + "\" }", item);
    };
    const auto lastStarted = [&] { return level.External().Events<Sim::cRegionSoundEvent>().end()[-2]->name; };
    level.Step();
    EXPECT_EQ(lastStarted(), "drip");
    EXPECT_EQ(Raised(level, SoundCommand::SetReverb).at(0)->name, "hall");
    EXPECT_TRUE(hasTag("cave", "player") && hasTag("wet", "player") && hasTag("wet", "radio"));
    EXPECT_FALSE(hasTag("cave", "radio"));

    level.Player().PlaceInState({900.0f, 500.0f}, {});
    level.Step();
    EXPECT_EQ(lastStarted(), "wind");
    EXPECT_EQ(Raised(level, SoundCommand::ResetReverb).size(), 1u);

    ASSERT_TRUE(level.Restore(level.Save()));
    level.Player().PlaceInState({900.0f, 500.0f}, {});
    level.ClearEvents();
    level.Step();
    EXPECT_EQ(lastStarted(), "wind");
}

TEST(SoundManager, MusicIsRememberedAndReissued)
{
    TestLevel level(std::string(kStage) + R"(
        checkpoint{ Name = "gate", triggercount = 3, triggerevent = "gate", AmbientMusic = "pad", ActiveMusic = "tune" }
    )");
    const auto run = [&](const std::string& keys) {
        level.Run(R"({ { Type = "playmusic", )" + keys + " } }");
        return TakeMusic(level);
    };
    level.ClearEvents();
    for (const char* expected : {"4:pad 1:tune 6:intensity ", ""})
    {
        level.Run(R"({ { Type = "sendsimevent", event = "gate" } })", "player");
        EXPECT_EQ(TakeMusic(level), expected);
    }
    EXPECT_EQ(run(R"(action = "playactive", music = "alarm")"), "1:alarm ");
    EXPECT_EQ(run(R"(action = "playactive")"), "1:tune ");
    EXPECT_EQ(run(R"(action = "PlayActive")"), "0: ");
    EXPECT_EQ(run(R"(action = "playambient", music = "rain")"), "4:rain 4:rain ");
    EXPECT_EQ(run(R"(action = "stopambient")"), "5: ");
    EXPECT_EQ(run(R"(action = "setambient", music = "wind")"), "");
    EXPECT_EQ(run(R"(action = "resettodefault")"), "6:intensity 1:tune 4:wind ");

    level.Run(R"({ { Type = "setgameover" } })");
    EXPECT_EQ(level.Simulation().State().result.ambientMusic, "wind");
}

} // namespace
