#include "MovieStage.h"

#include "platform/movie/Movie.h"
#include "rendering/device/Display.h"
#include "support/TestMovie.h"
#include "util/Heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

/// A screen whose movie "movies/test.bik" counts its frames in its luma.
class MoviePlayback : public testing::Test
{
protected:
    void Write(int frames, const std::string& path = "movies/test.bik")
    {
        stage.files.Write(path, MakeCountingMovie(SmallMovieFormat(), frames));
    }

    /// The first render that showed each frame, from 1; 0 for one never shown.
    std::vector<int> RenderUntilStopped(int renders)
    {
        std::vector<int> firstShown(1, 0);
        for (int render = 1; render <= renders && stage.Movie().IsOpen(); ++render)
        {
            const int before = stage.stopped;
            stage.Render();
            const int frame = stage.Movie().IsOpen() ? stage.CurrentFrame() : int(firstShown.size());
            if (frame >= int(firstShown.size()) && (stage.Movie().IsOpen() || stage.stopped > before))
                firstShown.resize(std::size_t(frame) + 1, render);
        }
        return firstShown;
    }

    MovieStage stage;
};

TEST_F(MoviePlayback, EachFrameShowsInTheFirstRenderThatReachesItsTime)
{
    Write(10);
    stage.Movie().Open();
    const std::vector<int> firstShown = RenderUntilStopped(40);
    ASSERT_EQ(firstShown.size(), 11u) << stage.log.Text();
    for (int frame = 1; frame <= 10; ++frame)
    {
        const int render = firstShown[std::size_t(frame)];
        EXPECT_GE(0.0161 * render, (frame - 1) / 30.0 - 1e-9) << frame;
        EXPECT_TRUE(frame == 1 || 0.0161 * (render - 1) < (frame - 1) / 30.0) << frame;
    }
    EXPECT_EQ(firstShown[10], 19);
    EXPECT_EQ(stage.stopped, 1);
    EXPECT_TRUE(stage.pauses.empty());
    EXPECT_TRUE(stage.player.IsFinished());
}

TEST_F(MoviePlayback, HoldingTheLastFramePausesOnItOnce)
{
    Write(10);
    stage.Movie().SetHoldLastFrame(true);
    stage.Movie().Open();
    for (int render = 0; render < 30; ++render)
        stage.Render();
    EXPECT_EQ(stage.pauses, std::vector<bool>{true});
    EXPECT_EQ(stage.stopped, 0);
    EXPECT_EQ(stage.CurrentFrame(), 10);
    EXPECT_TRUE(stage.player.IsFinished());
    EXPECT_TRUE(stage.player.IsPaused());
}

TEST_F(MoviePlayback, ALongRenderPassesOverTheFramesItMissed)
{
    Write(40);
    stage.Movie().Open();
    for (int render = 0; render < 9; ++render)
        stage.Render();
    ASSERT_EQ(stage.CurrentFrame(), 5);
    stage.Render(0.51f);
    EXPECT_EQ(stage.Movie().GetSkippedThisFrame(), 14u);
    EXPECT_EQ(stage.CurrentFrame(), 20);
    stage.Render();
    EXPECT_EQ(stage.Movie().GetSkippedThisFrame(), 0u);
    EXPECT_EQ(stage.Movie().GetSkippedTotal(), 14u);
}

TEST_F(MoviePlayback, OpeningAgainStopsTheFirstMovieAndPausesAreSentOnce)
{
    Write(10);
    Write(5, "movies/other.bik");
    stage.Movie().Open();
    stage.Render();
    stage.Movie().Pause(true);
    stage.Movie().Pause(true);
    EXPECT_EQ(stage.pauses, std::vector<bool>{true});
    stage.Render(1.0f);
    EXPECT_EQ(stage.CurrentFrame(), 1) << "the clock stands while paused";

    stage.Movie().Open("movies/other.bik");
    EXPECT_EQ(stage.stopped, 1);
    EXPECT_FALSE(stage.player.IsPaused()) << "stopping lets go of the pause";
    stage.Render();
    EXPECT_EQ(stage.Movie().GetMovie()->GetFrameCount(), 5);
    EXPECT_EQ(stage.CurrentFrame(), 1);

    stage.Movie().Stop();
    stage.Movie().Stop();
    EXPECT_EQ(stage.stopped, 2);
    EXPECT_FALSE(stage.Movie().IsOpen());
    EXPECT_TRUE(Heap::GetLiveBlocks(HeapId::Movies).empty());
}

TEST_F(MoviePlayback, APauseBeforeTheMovieOpensHoldsItAtTheStart)
{
    stage.Movie().Pause(true);
    EXPECT_EQ(stage.pauses, std::vector<bool>{true});
    Write(10);
    stage.Movie().Open();
    EXPECT_TRUE(stage.player.IsPaused());
    stage.Render(1.0f);
    EXPECT_EQ(stage.CurrentFrame(), 1) << "the first frame was due at once";
    stage.Render(1.0f);
    EXPECT_EQ(stage.CurrentFrame(), 1);
    stage.Movie().Pause(false);
    stage.Render(1.0f / 30.0f);
    EXPECT_EQ(stage.CurrentFrame(), 2);
}

TEST_F(MoviePlayback, AChangeOfDisplayModeResumesAtTheFrameBefore)
{
    Write(30);
    stage.Movie().Open();
    for (int render = 0; render < 9; ++render)
        stage.Render();
    ASSERT_EQ(stage.CurrentFrame(), 5);
    const FGraphics::sDisplaySettings& settings = FGraphics::GetDisplaySettings();
    ASSERT_TRUE(FGraphics::ChangeDisplayMode(settings.aspect, settings.adapter, {1024, 576}, false));
    stage.Render(0.0f);
    EXPECT_EQ(stage.CurrentFrame(), 4);
    stage.Render(1.0f / 30.0f);
    EXPECT_EQ(stage.CurrentFrame(), 5);
    EXPECT_EQ(stage.stopped, 0);
}

TEST_F(MoviePlayback, ClosingTheScreenMidMovieLeavesNothingBehind)
{
    Write(30);
    stage.Movie().Open();
    stage.Render();
    stage.form.reset();
    stage.manager->Update(0.0f);
    EXPECT_FALSE(stage.player.IsBound());
    EXPECT_EQ(stage.stopped, 0) << "a widget that goes closes its movie without a word";
    EXPECT_TRUE(Heap::GetLiveBlocks(HeapId::Movies).empty());
}

} // namespace
