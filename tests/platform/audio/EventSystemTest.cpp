#include "platform/audio/EventSystem.h"

#include "contentbuild/sound/Synthesiser.h"
#include "support/Corruption.h"
#include "support/LogCapture.h"
#include "support/SoundProject.h"
#include "util/FileSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Audio;

constexpr float kSilent = 0.001f;

/// A square wave whose period divides every length used here.
std::string Buzz(float seconds)
{
    std::vector<float> samples(std::size_t(std::lround(seconds * ContentBuild::kSynthesiserRate)));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = index % 40 < 20 ? 0.25f : -0.25f;
    const std::vector<std::uint8_t> bytes = ContentBuild::EncodeWave(samples);
    return {bytes.begin(), bytes.end()};
}

class AudioEvents : public testing::Test
{
protected:
    AudioEvents()
    {
        files.Write("sound/buzz.wav", Buzz(0.2f));
        files.Write("sound/long.wav", Buzz(4.0f));
        Open(R"(
            categories = { "fx/steps", "music" }
            reverbs = { hall = { gain = 1, decay = 3 } }
            groups = { g = {
                once = { file = "buzz.wav", category = "fx/steps" },
                loop = { file = "buzz.wav", loop = true, fadeout = 1 },
                mute = { file = "buzz.wav", loop = true, volume = 0 },
                stream = { file = "long.wav", stream = true },
            } })");
    }

    ProjectId Open(std::string_view source)
    {
        files.Write("sound/test.fev", source);
        ProjectId id{};
        system.LoadProject("test.fev", id);
        system.Load("g");
        system.WaitForLoads();
        return id;
    }

    EventId Play(const char* name)
    {
        EventId id{};
        EXPECT_EQ(system.CreateEvent(name, id), Result::Ok) << name;
        system.SetFinishedNotice(id, [this](EventId) { ++finished; });
        system.Start(id);
        return id;
    }

    float Hear(float seconds)
    {
        system.Update(seconds);
        return sLoudness(system.TakeLoopbackOutput()).Both();
    }

    LogCapture log;
    TestFiles files;
    int finished = 0;
    EventSystem system{Output::Loopback, "sound"};
};

TEST_F(AudioEvents, AStoppedEventFadesOutAndCanStartOver)
{
    const EventId loop = Play("g/loop");
    const float full = Hear(0.5f);
    system.Start(loop);
    system.Stop(loop);
    Hear(0.5f);
    EXPECT_NEAR(Hear(0.05f), 0.5f * full, 0.05f * full);
    EXPECT_EQ(finished, 0);

    system.Start(loop);
    EXPECT_NEAR(Hear(1.0f), full, 0.05f * full);
    EXPECT_EQ(finished, 1);
    system.Stop(loop);
    system.Release(loop);
    Hear(1.1f);
    EXPECT_LT(Hear(0.1f), kSilent);
    EXPECT_EQ(finished, 2);
}

TEST_F(AudioEvents, EveryEndGivesOneNoticeInsideTheUpdate)
{
    const std::function<void(EventId)> endings[] = {
        [&](EventId id) { system.Release(id); },
        [&](EventId id) { system.Stop(id); },
        [&](EventId) { system.StopCategory(*system.GetMaster().Find("fx")); },
        [&](EventId) { system.Unload("g"); },
    };
    for (const auto& end : endings)
    {
        const EventId id = Play("g/once");
        Hear(0.05f);
        end(id);
        EXPECT_EQ(finished, 0);
        Hear(0.5f);
        EXPECT_EQ(std::exchange(finished, 0), 1);
    }
    EventId id{};
    EXPECT_EQ(system.CreateEvent("g/once", id), Result::NotLoaded);
}

TEST_F(AudioEvents, ACategoryScalesAndHoldsEverythingBelowIt)
{
    Play("g/once");
    const float full = Hear(0.1f);
    Hear(0.2f);

    Category& fx = *system.GetMaster().Find("fx");
    fx.volume = fx.Find("steps")->volume = 0.5f;
    Play("g/once");
    EXPECT_NEAR(Hear(0.1f), 0.25f * full, 0.02f * full);
    fx.paused = true;
    Hear(0.1f);
    EXPECT_LT(Hear(1.0f), kSilent);
    fx.paused = false;
    EXPECT_NEAR(Hear(0.09f), 0.25f * full, 0.02f * full);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioEvents, AStreamPlaysWholeEachTimeAndALoadedEventReadsNoFile)
{
    for (int round = 1; round <= 2; ++round)
    {
        Play("g/stream");
        const float first = Hear(0.1f);
        Hear(3.8f);
        EXPECT_NEAR(Hear(0.09f), first, 0.02f * first);
        Hear(0.05f);
        EXPECT_EQ(finished, round);
    }
    files.Write("sound/buzz.wav", "");
    Play("g/once");
    EXPECT_GT(Hear(0.1f), 0.1f);
}

TEST_F(AudioEvents, WithEveryVoiceTakenAOneShotKeepsTimeAndALoopWaitsForOne)
{
    EventId last{};
    for (int voice = 0; voice < kVoiceCount; ++voice)
        last = Play("g/mute");
    Play("g/once");
    Play("g/loop");
    EXPECT_LT(Hear(0.25f), kSilent);
    EXPECT_EQ(finished, 1);
    system.Stop(last);
    EXPECT_GT(Hear(0.1f), 0.1f);
}

TEST_F(AudioEvents, ReapplyingTheReverbKeepsItsTail)
{
    system.SetReverb("hall");
    Play("g/once");
    Hear(0.4f);
    const float tail = Hear(0.1f);
    EXPECT_EQ(system.SetReverb("hall"), Result::Ok);
    EXPECT_EQ(system.SetReverb("cave"), Result::UnknownPreset);
    EXPECT_GT(tail, 10.0f * kSilent);
    EXPECT_GT(Hear(0.1f), 0.4f * tail);
}

TEST_F(AudioEvents, AnUnloadedPackageCanBeUnmountedWhateverItWasPlaying)
{
    const std::string zip = files.WriteZip("dlc_one.zip", {{"sound/dlc_one.wav", Buzz(0.5f)}});
    ASSERT_TRUE(Util::MountFS("", zip));
    const ProjectId package = Open(R"(
        groups = { g = { once = { file = "dlc_one.wav" } } }
        cues = { theme = { file = "dlc_one.wav" } })");
    system.PlayCue("theme");
    Play("g/once");
    Hear(0.3f);
    EXPECT_EQ(finished, 0) << "the package's longer sample replaces the game's";
    Hear(4.0f);
    EXPECT_GT(Hear(0.1f), 0.1f);

    system.UnloadProject(package);
    EXPECT_TRUE(Util::UnmountFS(zip));
    Hear(0.1f);
    EXPECT_LT(Hear(0.1f), kSilent);
    Play("g/once");
    EXPECT_GT(Hear(0.1f), 0.1f);
}

TEST_F(AudioEvents, ABadEntryOfAProjectCostsOnlyItself)
{
    Open(R"(groups = { g = {
        nameless = {}, lost = { file = "buzz.wav", category = "nowhere" }, outside = { file = "../../../etc/passwd" },
        flat = { file = "buzz.wav", parameters = { pan = { 1, 1 } } }, good = { file = "buzz.wav", volume = 0 / 0 },
    } })");
    for (const char* name : {"g/nameless", "g/lost", "g/outside", "g/flat"})
        EXPECT_EQ(log.Count(name), 1) << log.Text();
    EXPECT_EQ(Open("groups = {"), ProjectId::None);
    Play("g/good");
    EXPECT_GT(Hear(0.1f), 0.1f);
}

TEST_F(AudioEvents, SurvivesDamagedSamples)
{
    const std::string good = Buzz(0.002f);
    const auto play = [&](std::span<const std::uint8_t> bytes) {
        files.Write("sound/damaged.wav", bytes);
        const ProjectId project = Open(R"(groups = { g = {
            held = { file = "damaged.wav" }, streamed = { file = "damaged.wav", stream = true } } })");
        Play("g/held");
        Play("g/streamed");
        const bool heard = Hear(0.005f) > kSilent;
        system.UnloadProject(project);
        return heard;
    };
    ExpectSurvivesCorruption(std::vector<std::uint8_t>(good.begin(), good.end()), play,
                             {.truncationsMustFail = false, .mutations = 300});
}

} // namespace
