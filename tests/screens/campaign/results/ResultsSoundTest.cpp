#include "screens/campaign/results/ResultsStage.h"
#include "support/SoundProject.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kSilent = 0.001f;
constexpr const char* kMusic = "test/loop";

/// The results of L1 over the real sound system, playing a small project of the test's own into a loopback.
struct ResultsSound : testing::Test
{
    ResultsSound() : sound(Audio::Output::Loopback)
    {
        WriteSoundProject(stage.menu.stage.files);
        LoadSoundProject(sound);
    }
    /// The screen goes first: its movies hand their voices back to the sound system.
    ~ResultsSound() override
    {
        stage.screen.reset();
        StartupOptions().noSound = false;
    }

    void Open(const sLevelEndRecord& record)
    {
        stage.Make(ResultsStage::Params(), record);
        stage.Open();
    }
    void Close()
    {
        stage.menu.stage.host->GetManager().DeactivateAll();
        stage.menu.stage.Update();
    }
    /// A mix's volumes are set on the update after its fade has run.
    void Settle()
    {
        Listen(sound, 3.0f);
        Listen(sound, 0.1f);
    }
    float FxVolume() const { return sound.GetSystem().GetMaster().Find("fx")->volume; }
    /// What is still heard just after a short tone.
    float Tail()
    {
        sound.PlayEvent("test/tone");
        Listen(sound, 0.6f);
        return Listen(sound, 0.2f).Both();
    }
    bool MusicPlays() const { return !sound.GetSystem().FindRunning(kMusic).empty(); }

    ResultsStage stage;
    FenkSound sound;
};

TEST_F(ResultsSound, TheLevelsReverbGoesAndItsMixesTooUnlessSoundIsOff)
{
    for (const bool silent : {false, true})
    {
        sound.SetReverb("hall");
        sound.PushMix("duck");
        Settle();
        ASSERT_NEAR(FxVolume(), 0.2f, 1e-4f);
        StartupOptions().noSound = silent;
        Open(ResultsStage::Record(700));
        Settle();
        EXPECT_NEAR(FxVolume(), silent ? 0.2f : 1.0f, 1e-4f) << "silent " << silent;
        EXPECT_LT(Tail(), kSilent) << "silent " << silent;
        Close();
    }
}

TEST_F(ResultsSound, TheResultsMusicPlaysUntilTheScreenIsLeftButNotUnderTheCredits)
{
    sLevelEndRecord record = ResultsStage::Record(700);
    record.resultsMusic = kMusic;
    Open(record);
    EXPECT_TRUE(MusicPlays());
    Close();
    Listen(sound, 0.1f);
    EXPECT_FALSE(MusicPlays());

    record.endCode = sLevelEndRecord::kEndWithCredits;
    Open(record);
    EXPECT_FALSE(MusicPlays());
}

} // namespace
