#include "ForeignMovie.h"
#include "platform/movie/DecodeThreads.h"
#include "platform/movie/Movie.h"

#include "support/Corruption.h"
#include "support/TestFiles.h"
#include "support/TestMovie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

using Video::Plane;

/// A movie from the virtual file system, decoding into frame buffers of its own.
class MovieDecoding : public testing::Test
{
protected:
    bool Open(const std::vector<std::uint8_t>& bytes)
    {
        files.Write("movies/test.bik", bytes);
        return OpenWritten();
    }

    /// What lies at "movies/test.bik".
    bool OpenWritten()
    {
        movie.reset();
        movie = Video::Movie::Open(threads, "movies/test.bik", {}, error);
        if (!movie)
            return false;
        const Video::sFrameLayout& layout = movie->GetFrameLayout();
        std::array<Video::FrameBuffer, Video::kFrameBufferCount> buffers;
        for (int buffer = 0; buffer < Video::kFrameBufferCount; ++buffer)
            for (const Plane plane : {Plane::Luma, Plane::Red, Plane::Blue, Plane::Alpha})
            {
                std::vector<std::uint8_t>& pixels = planes[buffer][int(plane)];
                pixels.assign(std::size_t(layout.Width(plane)) * std::size_t(layout.Height(plane)), 0);
                buffers[buffer][int(plane)] = {pixels.data(), layout.Width(plane)};
            }
        movie->SetFrameBuffers(buffers);
        movie->DecodeNext();
        return true;
    }

    /// What the main thread does once a frame; gives the frames it passed over.
    int Step(float seconds)
    {
        movie->AddTime(seconds);
        int skipped = 0;
        if (!movie->IsNextFrameDue() || !movie->WaitForDecode(Video::Movie::kWaitUntilDone))
            return 0;
        for (; movie->ShouldSkip(); ++skipped)
            movie->SkipFrame();
        if (movie->TakeFrame())
            movie->DecodeNext();
        return skipped;
    }

    std::uint8_t Shown(Plane plane) const
    {
        // The frame taken last lies in the buffer before the one now being decoded.
        return planes[movie->GetDecodedBuffer() ^ 1][int(plane)].back();
    }

    TestFiles files;
    Video::DecodeThreads threads;
    std::array<std::array<std::vector<std::uint8_t>, Video::kPlaneCount>, Video::kFrameBufferCount> planes;
    std::unique_ptr<Video::Movie> movie;
    std::string error;
};

TEST_F(MovieDecoding, EachFrameArrivesWhenDueWithItsPlanesExact)
{
    ASSERT_TRUE(Open(MakeCountingMovie(SmallMovieFormat(true), 10))) << error;
    EXPECT_EQ(movie->GetFrameCount(), 10);
    EXPECT_DOUBLE_EQ(movie->GetFrameRate(), 30.0);
    EXPECT_EQ(movie->GetFrameLayout().chromaWidth, 16);
    EXPECT_TRUE(movie->GetFrameLayout().hasAlpha);

    std::vector<int> firstRender(11, 0);
    for (int render = 1; render <= 30; ++render)
    {
        EXPECT_EQ(Step(0.0161f), 0);
        if (const int frame = movie->GetCurrentFrame(); frame > 0 && firstRender[frame] == 0)
        {
            firstRender[frame] = render;
            EXPECT_EQ(Shown(Plane::Luma), 16 + frame);
            EXPECT_EQ(Shown(Plane::Alpha), 255 - frame);
            EXPECT_EQ(Shown(Plane::Red), 128);
        }
    }
    for (int frame = 1; frame <= 10; ++frame)
        EXPECT_GE(0.0161f * float(firstRender[frame]), float(frame - 1) / 30.0f - 1e-6f) << frame;
    EXPECT_EQ(firstRender[10], 19);
    EXPECT_EQ(movie->GetCurrentFrame(), 10);
    EXPECT_EQ(movie->GetDirtyRects().front(), (Gpu::sRect{0, 0, 32, 18}));
}

TEST_F(MovieDecoding, ALongFramePassesOverEveryFrameButTheLastDue)
{
    ASSERT_TRUE(Open(MakeCountingMovie(SmallMovieFormat(), 40))) << error;
    for (int render = 1; render <= 9; ++render)
        Step(0.0161f);
    ASSERT_EQ(movie->GetCurrentFrame(), 5);
    EXPECT_EQ(Step(0.51f), 14);
    EXPECT_EQ(movie->GetCurrentFrame(), 20);
    EXPECT_EQ(Shown(Plane::Luma), 16 + 20);
}

TEST_F(MovieDecoding, PausingStopsTheClockAndGotoStartsAgainAtThatFrame)
{
    ASSERT_TRUE(Open(MakeCountingMovie(SmallMovieFormat(), 20))) << error;
    for (int render = 0; render < 10; ++render)
        Step(1.0f / 30.0f);
    const int reached = movie->GetCurrentFrame();
    movie->SetPaused(true);
    Step(1.0f);
    EXPECT_EQ(movie->GetCurrentFrame(), reached);
    movie->SetPaused(false);

    movie->Goto(4);
    movie->DecodeNext();
    Step(0.0f);
    EXPECT_EQ(movie->GetCurrentFrame(), 4);
    EXPECT_EQ(Shown(Plane::Luma), 16 + 4);
}

TEST_F(MovieDecoding, ADamagedOrForeignFileDoesNotOpen)
{
    files.Write("movies/text.bik", "not a movie at all");
    EXPECT_FALSE(Video::Movie::Open(threads, "movies/text.bik", {}, error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(Video::Movie::Open(threads, "movies/none.bik", {}, error));

    // The width of the picture track is one byte after its element's id and size.
    std::vector<std::uint8_t> bytes = MakeCountingMovie(SmallMovieFormat(), 2);
    constexpr std::array<std::uint8_t, 3> kWidth{0xB0, 0x81, 32};
    const auto at = std::ranges::search(bytes, kWidth).begin();
    ASSERT_NE(at, bytes.end());
    at[2] = 0;
    EXPECT_FALSE(Open(bytes));
}

TEST_F(MovieDecoding, PicturesInAnotherCodecThanOursAreRefused)
{
    WriteForeignMovie(files.DataFolder() / "movies/test.bik", "mjpeg", 10);
    EXPECT_FALSE(OpenWritten());
    EXPECT_EQ(error, "Its pictures are mjpeg, not ffv1");

    WriteForeignMovie(files.DataFolder() / "movies/test.bik", "ffv1", 10);
    ASSERT_TRUE(OpenWritten()) << error;
    EXPECT_EQ(movie->GetFrameCount(), 10);
    Step(0.0f);
    EXPECT_EQ(Shown(Plane::Luma), 16 + 1);
}

TEST_F(MovieDecoding, DamageEndsTheMovieWithoutACrash)
{
    ContentBuild::sMovieFormat format = SmallMovieFormat(true);
    format.width = 8;
    format.height = 8;
    const std::vector<std::uint8_t> good = MakeCountingMovie(format, 3);
    const auto load = [&](std::span<const std::uint8_t> bytes) {
        if (!Open({bytes.begin(), bytes.end()}))
            return false;
        for (int render = 0; render < 20 && movie->GetCurrentFrame() < movie->GetFrameCount(); ++render)
            Step(0.1f);
        return movie->GetError().empty() && movie->GetCurrentFrame() == 3;
    };
    ExpectSurvivesCorruption(good, load, {.truncationsMustFail = false, .mutations = 300});
}

} // namespace
