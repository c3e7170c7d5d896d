#include "MovieStage.h"

#include "contentbuild/movies/SubtitleWriter.h"
#include "support/Corruption.h"
#include "support/TestMovie.h"
#include "ui/movie/MovieSubtitles.h"
#include "util/BinaryReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using ContentBuild::sSubtitle;

std::vector<std::uint8_t> Subtitles(const std::vector<sSubtitle>& entries)
{
    return ContentBuild::WriteSubtitles(entries);
}

TEST(MovieFiles, FailuresToOpenAreLoggedAndOnlyATextureFailureStops)
{
    MovieStage stage;
    stage.Movie().Open("movies/none.bik");
    EXPECT_EQ(stage.log.Count("Could not resolve real path for movie 'movies/none.bik'"), 1);

    stage.files.Write("movies/text.bik", "not a movie");
    stage.Movie().Open("movies/text.bik");
    const std::string path = (stage.files.DataFolder() / "movies/text.bik").string();
    EXPECT_EQ(stage.log.Count("Movie Error opening movie file " + path + ". "), 1) << stage.log.Text();
    EXPECT_EQ(stage.stopped, 0);

    // Two frame buffers of these planes are more than the movie heap holds.
    ContentBuild::sMovieFormat huge = SmallMovieFormat(true);
    huge.width = 1280;
    huge.height = 720;
    stage.files.Write("movies/huge.bik", MakeCountingMovie(huge, 1));
    stage.Movie().Open("movies/huge.bik");
    EXPECT_EQ(stage.log.Count("Movie ERROR creating textures for"), 1);
    EXPECT_EQ(stage.stopped, 1);
    EXPECT_FALSE(stage.Movie().IsOpen());
}

TEST(MovieFiles, SubtitlesAreReadFromBesideTheCinematicsWhenTheyAreOn)
{
    for (const bool subtitlesOn : {true, false})
    {
        MovieStage stage({.subtitles = subtitlesOn}, {.movie = "cinematics/intro.bik"});
        stage.files.Write("cinematics/intro.bik", MakeCountingMovie(SmallMovieFormat(), 3));
        stage.files.Write("cinematics/intro.subtitles", Subtitles({{100, 50, LocString::FromText("hello")}}));
        stage.Movie().Open();
        const UI::MovieSubtitles* subtitles = stage.Movie().GetSubtitles();
        ASSERT_EQ(subtitles != nullptr, subtitlesOn);
        EXPECT_TRUE(!subtitles || subtitles->GetEntries().size() == 1u);
    }
}

TEST(MovieFiles, ASubtitleShowsForItsFramesAndOneStartingThereWins)
{
    UI::MovieSubtitles subtitles;
    const std::vector<std::uint8_t> bytes =
        Subtitles({{100, 50, LocString::FromText("long")}, {120, 5, LocString::FromText("short")}, {300, 1, {}}});
    BinaryReader reader(bytes);
    ASSERT_TRUE(subtitles.Read(reader));
    const auto at = [&](std::uint32_t frame) { return subtitles.Find(frame).ToUtf8(); };
    EXPECT_EQ(at(99), "");
    EXPECT_EQ(at(100), "long");
    EXPECT_EQ(at(119), "long");
    EXPECT_EQ(at(120), "short");
    EXPECT_EQ(at(125), "") << "only the entry just before is asked";
    EXPECT_EQ(at(149), "");
    EXPECT_EQ(at(150), "");
}

TEST(MovieFiles, ADamagedSubtitleFileShowsNoneAndSaysWhy)
{
    const std::vector<std::uint8_t> good =
        Subtitles({{1, 2, LocString::FromText("one")}, {5, 2, LocString::FromStringID("#movie_line")}});
    ExpectSurvivesCorruption(good, [](std::span<const std::uint8_t> bytes) {
        UI::MovieSubtitles subtitles;
        BinaryReader reader(bytes);
        const bool read = subtitles.Read(reader);
        EXPECT_TRUE(read || subtitles.GetEntries().empty());
        return read && subtitles.Find(1).ToUtf8() == "one";
    });

    MovieStage stage({}, {.movie = "cinematics/intro.bik"});
    stage.files.Write("cinematics/intro.bik", MakeCountingMovie(SmallMovieFormat(), 3));
    stage.files.Write("cinematics/intro.subtitles", std::span(good).first(good.size() - 3));
    stage.Movie().Open();
    EXPECT_EQ(stage.Movie().GetSubtitles(), nullptr);
    EXPECT_EQ(stage.log.Count("MovieSubtitles::Load('cinematics/intro.subtitles') -- "), 1);
    EXPECT_TRUE(stage.Movie().IsOpen());
}

TEST(MovieFiles, ADamagedMovieStopsWithoutACrash)
{
    MovieStage stage;
    ContentBuild::sMovieFormat format = SmallMovieFormat(true);
    format.width = 8;
    format.height = 8;
    const std::vector<std::uint8_t> good = MakeCountingMovie(format, 3);
    const auto play = [&](std::span<const std::uint8_t> bytes) {
        stage.files.Write("movies/test.bik", bytes);
        const int stoppedBefore = stage.stopped;
        stage.Movie().Open();
        const bool opened = stage.Movie().IsOpen();
        for (int render = 0; render < 10 && stage.Movie().IsOpen(); ++render)
            stage.Render(0.1f);
        EXPECT_FALSE(stage.Movie().IsOpen());
        EXPECT_EQ(stage.stopped - stoppedBefore, opened ? 1 : 0);
        return opened && stage.log.Count("Movie Error") == 0;
    };
    ExpectSurvivesCorruption(good, play, {.truncationsMustFail = false, .mutations = 200});
}

} // namespace
