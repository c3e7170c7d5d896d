#include "sound/FenkSound.h"

#include "contentbuild/core/ContentError.h"
#include "sound/SoundAssetManager.h"
#include "support/LogCapture.h"
#include "support/SoundProject.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace
{

constexpr float kHeard = 0.05f;
constexpr float kSilent = 0.001f;
constexpr Sim::ItemId kSpeaker = 7;

class Sounds : public testing::Test
{
protected:
    explicit Sounds(Audio::Output output = Audio::Output::Loopback) : sound(output)
    {
        WriteSoundProject(files);
        LoadSoundProject(sound);
        sound.SetSpeechCallbacks([this](Sim::ItemId id, const std::string&) { calls += "+" + std::to_string(id); },
                                 [this](Sim::ItemId id, const std::string&) { calls += "-" + std::to_string(id); });
        Listen(sound, 0.02f);
        Listen(sound, 0.02f);
    }

    /// Past whatever is still fading or ringing.
    float ListenAgain()
    {
        Listen(sound, 0.1f);
        return Listen(sound, 0.1f).Both();
    }

    std::size_t CountPlaying(const char* event) const { return sound.GetSystem().FindRunning(event).size(); }
    float VolumeOf(const char* category) const { return sound.GetSystem().GetMaster().Find(category)->volume; }

    static sCaptionList Captions(std::initializer_list<std::pair<const char*, float>> lines)
    {
        sCaptionList captions;
        for (const auto& [text, seconds] : lines)
        {
            captions.texts[captions.count] = LocString::FromText(text);
            captions.durations[captions.count++] = seconds;
        }
        return captions;
    }

    LogCapture log;
    TestFiles files;
    std::string calls;
    FenkSound sound;
};

TEST_F(Sounds, AToneIsPlacedFadedAndMuffled)
{
    const auto play = [&](const char* event, FenkSound::Placement placement) {
        sound.StopAll();
        ListenAgain();
        sound.PlayEventAt(event, placement);
        return Listen(sound, 0.2f);
    };
    const sLoudness toTheRight = play("test/tone", {{320.0f, 0.0f}});
    EXPECT_EQ(sound.GetSystem().FindRunning("test/tone").at(0)->GetParameter("pan"), 0.5f);
    EXPECT_GT(toTheRight.right, 1.5f * toTheRight.left);

    const float plain = play("test/whistle", {}).Both();
    EXPECT_GT(plain, kHeard);
    EXPECT_NEAR(play("test/whistle", {.distance = 25.0f}).Both(), 0.5f * plain, 0.02f);
    EXPECT_LT(play("test/whistle", {.filter = 60.0f}).Both(), 0.3f * plain);
    EXPECT_LT(play("test/whistle", {.distance = 500.0f}).Both(), kSilent);
}

TEST_F(Sounds, StopAllSparesOnlyTheHud)
{
    sound.PlayEvent("test/tone");
    sound.PlayKeyedEvent("key"_hash, "test/loop");
    sound.StartItemEvent(3, "test/loop", {}, false);
    sound.PlayMusicCue("tune");
    EXPECT_GT(Listen(sound, 0.1f).Both(), kHeard);
    sound.StopAll();
    EXPECT_LT(ListenAgain(), kSilent);

    sound.PlayEvent("test/hud");
    sound.StopAll();
    EXPECT_GT(ListenAgain(), kHeard);
}

TEST_F(Sounds, LoopsAndStreamedMusicOutlastTheirSamples)
{
    sound.StartItemEvent(3, "test/loop", {}, false);
    sound.StartItemEvent(3, "TEST/Loop", {}, false);
    Listen(sound, 2.0f);
    EXPECT_EQ(CountPlaying("test/loop"), 1u);
    sound.PauseItemEvents(3);
    EXPECT_LT(ListenAgain(), kSilent);
    sound.ResumeItemEvents(3);
    EXPECT_GT(ListenAgain(), kHeard);
    sound.ReleaseItemEvents(3);

    sound.PlayMusicCue("tune");
    Listen(sound, 4.0f);
    EXPECT_GT(ListenAgain(), kHeard);
    sound.SetMusicVolume(0.0f);
    EXPECT_LT(ListenAgain(), kSilent);
}

TEST_F(Sounds, ReverbRingsOnAfterTheTone)
{
    const auto measureTail = [&] {
        sound.PlayEvent("test/tone");
        Listen(sound, 0.6f);
        return Listen(sound, 0.2f).Both();
    };
    EXPECT_LT(measureTail(), kSilent);
    sound.SetReverb("hall");
    EXPECT_GT(measureTail(), 0.01f);
    EXPECT_EQ(log.Count("FenkSound::SetAudioReverb('hall')"), 1) << "it names our audio layer: " << log.Text();
}

TEST_F(Sounds, AMixFadesFromTheLevelAndNotFromTheScaledVolume)
{
    sound.SetEffectsVolume(0.5f);
    sound.PushMix("duck");
    for (const float expected : {0.5f, 0.475f, 0.4f, 0.275f, 0.1f})
    {
        Listen(sound, 0.5f);
        EXPECT_NEAR(VolumeOf("fx"), expected, 1e-5f);
    }

    sound.PushMix("talk"); // The newer of two equals wins.
    Listen(sound, 0.1f);
    EXPECT_FLOAT_EQ(VolumeOf("fx"), 0.25f);
    sound.ResetMixes();
    ListenAgain();
    sound.FadeMuffle(0.5f, 1.0f);
    Listen(sound, 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("fx"), 0.375f);
    EXPECT_FLOAT_EQ(VolumeOf("HUD"), 0.5f);
}

TEST_F(Sounds, CaptionsFollowTheLineAndWaitWhileItIsPaused)
{
    const sCaptionList captions = Captions({{"one", 2.0f}, {"two", 3.0f}});
    sound.PlaySpeech(&captions, "talk", kSpeaker, "test/line", {});
    Listen(sound, 1.0f);
    EXPECT_EQ(sound.GetCurrentCaption(), captions.texts[0]);
    EXPECT_FLOAT_EQ(VolumeOf("fx"), 0.5f);

    sound.SetCategoryPaused("voice", true);
    Listen(sound, 10.0f);
    sound.SetCategoryPaused("voice", false);
    Listen(sound, 3.0f);
    EXPECT_EQ(sound.GetCurrentCaption(), captions.texts[1]);
    Listen(sound, 1.0f);
    EXPECT_EQ(sound.GetCurrentCaption(), LocString());
    ListenAgain();
    EXPECT_EQ(calls, "+7-7");
    EXPECT_FLOAT_EQ(VolumeOf("fx"), 1.0f);
}

TEST_F(Sounds, ALineThatIsCutShortEndsBeforeTheNextBegins)
{
    const sCaptionList first = Captions({{"one", sCaptionList::kUntilLineEnds}});
    const sCaptionList second = Captions({{"two", sCaptionList::kUntilLineEnds}});
    sound.PlaySpeech(&first, "talk", kSpeaker, "test/line", {});
    Listen(sound, 1.0f);
    sound.PlaySpeech(&second, "", kSpeaker, "test/line", {});
    Listen(sound, 1.0f);
    ListenAgain();
    EXPECT_EQ(calls, "+7-7+7");
    EXPECT_EQ(sound.GetCurrentCaption(), second.texts[0]);
    EXPECT_FLOAT_EQ(VolumeOf("fx"), 1.0f);
}

TEST_F(Sounds, ACategoryOfSpeechCoolsDown)
{
    for (const float wait : {9.4f, 0.1f, 0.0f})
    {
        sound.PlaySpeech(nullptr, "", kSpeaker, "test/bark", {});
        Listen(sound, wait);
    }
    EXPECT_EQ(calls, "+7-7+7");
    EXPECT_EQ(log.Count("Still waiting on sound category cooldown for sound test/bark"), 1);
}

TEST_F(Sounds, AConversationWaitsToBeStartedAndYieldsToADirectLine)
{
    const auto queueBoth = [&] {
        sound.QueueSpeech(1, 0, "test/short", nullptr);
        sound.QueueSpeech(9, 0, "test/unknown", nullptr); // Must not shift the speakers of the others.
        sound.QueueSpeech(2, 100, "test/short", nullptr);
    };
    const auto wait = [&] {
        for (int frame = 0; frame < 30; ++frame)
            Listen(sound, 0.02f);
    };
    queueBoth();
    EXPECT_LT(ListenAgain(), kSilent);
    sound.SetSpeechQueuePosition({});
    wait();
    EXPECT_EQ(std::exchange(calls, {}), "+1-1+2-2");

    queueBoth();
    sound.PlaySpeech(nullptr, "", 2, "test/short", {});
    wait();
    EXPECT_EQ(calls, "+2-2");
}

TEST_F(Sounds, AStaleKeyIsHarmless)
{
    sound.PlayKeyedEvent("old"_hash, "test/loop");
    sound.UnloadGroup("test");
    sound.LoadGroup("test/loop");
    sound.PlayKeyedEvent("new"_hash, "test/loop");
    log.Clear();
    sound.SetKeyedEventParameter("old"_hash, "volume", 0.0f);
    sound.StopKeyedEvent("old"_hash);
    EXPECT_GT(ListenAgain(), kHeard);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(Sounds, ADamagedOrMissingSampleCostsOnlyThatSound)
{
    sound.UnloadProject(0);
    files.Write("sound/tovak/test/tone.wav", "RIFF nonsense");
    std::filesystem::remove(files.DataFolder() / "sound/tovak/test/loop.wav");
    log.Clear();
    LoadSoundProject(sound);
    sound.PlayEvent("test/tone");
    sound.PlayEvent("test/loop");
    EXPECT_LT(ListenAgain(), kSilent);
    EXPECT_EQ(log.errors.size(), 2u) << log.Text();
    sound.PlayEvent("test/hud");
    EXPECT_GT(ListenAgain(), kHeard);
}

TEST_F(Sounds, AGroupStaysLoadedWhileAnyoneHoldsItFromAnyThread)
{
    sound.UnloadGroup("test");
    cSoundAssetManager assets;
    std::jthread loader([&] {
        for (int round = 0; round < 20; ++round)
        {
            assets.Load("test");
            assets.Release("test"_hash);
        }
    });
    for (int frame = 0; frame < 20; ++frame)
        sound.Update(0.001f, {}, {});
    loader.join();

    assets.Load("test");
    assets.Load("test");
    assets.Release("test"_hash);
    sound.PlayEvent("test/loop"); // It starts when its data is ready.
    sound.GetSystem().WaitForLoads();
    EXPECT_GT(ListenAgain(), kHeard);
    assets.Release("test"_hash);
    sound.PlayEvent("test/loop");
    EXPECT_LT(ListenAgain(), kSilent);
    EXPECT_EQ(log.Count("Could not play test/loop"), 1);
}

TEST_F(Sounds, TheDownloadableContentsGroupIsNoFaultWhileNoPackageSuppliesIt)
{
    log.Clear();
    sound.LoadGroup("tovak_DLC/DLC/Speech");
    EXPECT_EQ(log.Text(), "");
    sound.LoadGroup("test/nosuch");
    EXPECT_EQ(log.Count("Audio error! (test/nosuch, "), 1) << log.Text();
}

/// The command line's "nosound": no project is loaded, and whatever the screens and the level ask for is not played.
TEST(SoundOff, WhatIsNotPlayedIsNotLoggedAsAFault)
{
    const LogCapture log;
    const auto askForEverything = [] {
        FenkSound sound(Audio::Output::Null);
        sound.LoadGroup("tovak/GUI");
        sound.PlayEvent("tovak/GUI/navigate");
        sound.PlayMusicCue("calm");
        sound.PlaySpeech(nullptr, "", kSpeaker, "tovak/lines/hello", {});
        sound.QueueEvent("", nullptr, "tovak/GUI/objective_new", true, 0);
    };
    const auto countFaults = [&] { return log.Count("Audio error!") + log.Count("Could not"); };
    askForEverything();
    const int faults = countFaults();
    EXPECT_GE(faults, 5) << "with sound on, each is a fault";

    StartupOptions().noSound = true;
    askForEverything();
    StartupOptions().noSound = false;
    EXPECT_EQ(countFaults(), faults) << log.Text();
}

class NoSoundDevice : public Sounds
{
protected:
    NoSoundDevice() : Sounds(UnpluggedSpeakers()) {}

    static Audio::Output UnpluggedSpeakers()
    {
        setenv("ALSOFT_DRIVERS", "none", 1);
        return Audio::Output::Speakers;
    }
};

TEST_F(NoSoundDevice, SpeechRunsSilentlyOnTime)
{
    if (sound.GetSystem().GetOutput() != Audio::Output::Null)
        GTEST_SKIP() << "An earlier test in this process has already chosen a driver.";
    EXPECT_EQ(log.errors.size(), 1u) << log.Text();
    sound.PlaySpeech(nullptr, "", kSpeaker, "test/line", {});
    Listen(sound, 4.9f);
    EXPECT_EQ(calls, "+7");
    Listen(sound, 0.1f);
    EXPECT_EQ(calls, "+7-7");
}

TEST(SoundCompiler, NamesTheFaultyEntry)
{
    const TestFiles files;
    for (const char* event : {"notes = {}", "seconds = 1, notes = { { pitch = 0 } }", "seconds = 1, volme = 1",
                              "seconds = 1, notes = { { wave = 'organ' } }"})
    {
        files.Write("a.sound.lua", std::string("groups = { g = { e = { ") + event + " } } }");
        ContentBuild::cBuildJob job(files.DataFolder(), "a.sound.lua", ".sound.lua");
        EXPECT_THROW(ContentBuild::CompileSoundProject(job), ContentBuild::cContentError) << event;
    }
}

} // namespace
