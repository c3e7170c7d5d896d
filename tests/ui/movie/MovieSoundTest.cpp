#include "MovieStage.h"
#include "platform/movie/ForeignMovie.h"

#include "platform/audio/EventSystem.h"
#include "platform/movie/Movie.h"
#include "sound/FenkSound.h"
#include "support/TestMovie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

constexpr int kSoundRate = 48000;

/// A second of a 440 Hz tone under 30 frames.
std::vector<std::uint8_t> ToneMovie()
{
    ContentBuild::sMovieFormat format = SmallMovieFormat();
    format.soundRate = kSoundRate;
    std::vector<float> tone(kSoundRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / kSoundRate));
    return MakeCountingMovie(format, 30, tone);
}

/// The loudness of the middle of the movie, as the device mixed it.
double PlayAndMeasure(float movieVolume)
{
    FenkSound sound(Audio::Output::Loopback);
    MovieStage stage({.movieVolume = movieVolume});
    stage.files.Write("movies/test.bik", ToneMovie());
    stage.Movie().Open();
    std::vector<float> mixed;
    for (int render = 0; render < 30; ++render)
    {
        stage.Render(1.0f / 30.0f);
        sound.GetSystem().Update(1.0f / 30.0f);
        const std::vector<float> more = sound.GetSystem().TakeLoopbackOutput();
        mixed.insert(mixed.end(), more.begin(), more.end());
    }
    double sum = 0.0;
    const std::size_t from = mixed.size() * 3 / 10;
    const std::size_t to = mixed.size() * 8 / 10;
    for (std::size_t i = from; i < to; ++i)
        sum += double(mixed[i]) * mixed[i];
    return std::sqrt(sum / double(to - from));
}

TEST(MovieSound, TheVolumeIsTheSettingClampedToAWholeLevel)
{
    FenkSound sound(Audio::Output::Loopback);
    for (const auto& [setting, level] : {std::pair{1.5f, 32767}, {-0.2f, 0}, {0.5f, 16383}})
    {
        MovieStage stage({.movieVolume = setting});
        stage.files.Write("movies/test.bik", ToneMovie());
        stage.Movie().Open();
        ASSERT_TRUE(stage.Movie().GetMovie()->HasSound());
        EXPECT_EQ(stage.Movie().GetMovie()->GetVolume(), level) << setting;
    }
}

TEST(MovieSound, TheTrackMixesAtTheMoviesVolume)
{
    const double full = PlayAndMeasure(1.0f);
    const double half = PlayAndMeasure(0.5f);
    ASSERT_GT(full, 0.05);
    EXPECT_NEAR(half / full, 0.5, 0.01);
}

TEST(MovieSound, ThereIsNoVoiceWithoutSoundOrWithoutADevice)
{
    {
        FenkSound sound(Audio::Output::Loopback);
        MovieStage stage({.movieSound = false});
        stage.files.Write("movies/test.bik", ToneMovie());
        stage.Movie().Open();
        EXPECT_FALSE(stage.Movie().GetMovie()->HasSound());
    }
    MovieStage stage;
    stage.files.Write("movies/test.bik", ToneMovie());
    stage.Movie().Open();
    ASSERT_TRUE(stage.Movie().IsOpen());
    EXPECT_FALSE(stage.Movie().GetMovie()->HasSound());
    for (int render = 0; render < 40; ++render)
        stage.Render(1.0f / 30.0f);
    EXPECT_EQ(stage.stopped, 1);
}

TEST(MovieSound, SoundInAnotherCodecThanOursIsLeftOutWithOneLineAndThePicturesPlay)
{
    constexpr const char* kLeftOut = "Movie movies/test.bik plays silent: its sound is pcm_s16le, not flac";
    struct sCase
    {
        const char* encoder;
        bool movieSound;
        bool heard;
        int lines;
    };
    for (const auto& [encoder, movieSound, heard, lines] :
         {sCase{"flac", true, true, 0}, {"pcm_s16le", true, false, 1}, {"pcm_s16le", false, false, 0}})
    {
        FenkSound sound(Audio::Output::Loopback);
        MovieStage stage({.movieSound = movieSound});
        WriteForeignMovie(stage.files.DataFolder() / "movies/test.bik", "ffv1", 30, encoder);
        stage.Movie().Open();
        ASSERT_TRUE(stage.Movie().IsOpen()) << stage.log.Text();
        EXPECT_EQ(stage.Movie().GetMovie()->HasSound(), heard) << encoder;
        EXPECT_EQ(stage.log.Count(kLeftOut), lines) << encoder << movieSound;
        for (int render = 0; render < 40; ++render)
            stage.Render(1.0f / 30.0f);
        EXPECT_EQ(stage.stopped, 1) << encoder;
    }
}

} // namespace
