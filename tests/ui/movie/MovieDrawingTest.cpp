#include "MovieStage.h"

#include "support/gpu/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using ContentBuild::MakeFlatPicture;
using ContentBuild::sMovieFormat;
using ContentBuild::sMoviePicture;

sMovieFormat Format(int width, int height, bool alpha = false)
{
    sMovieFormat format;
    format.width = width;
    format.height = height;
    format.alpha = alpha;
    return format;
}

/// Into the folder that VANTOREL_PICTURES names, if any.
void SaveForLooking(const Picture& picture, const std::string& name)
{
    if (const char* folder = std::getenv("VANTOREL_PICTURES"))
        picture.SavePng(std::string(folder) + "/" + name + ".png");
}

/// Counts the pixels of a rectangle that hold the colour, within 1.
int CountInside(const Picture& picture, int left, int top, int right, int bottom, Colour32 colour, int tolerance = 1)
{
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            count += picture.Mismatch(x, y, colour, tolerance).empty();
    return count;
}

TEST(MovieDrawing, AFrameFillsTheWidgetsBoxInConvertedColour)
{
    MovieStage stage({}, {.position = {0.25f, 0.75f}, .size = {0.3f, 0.3f}});
    const sMovieFormat format = Format(320, 180);
    stage.WriteMovie("movies/test.bik", format,
                     {MakeFlatPicture(format, 235, 128, 128), MakeFlatPicture(format, 16, 128, 128)});
    stage.Movie().Open();
    stage.Render(0.0f);

    const Picture white = Picture::OfBackBuffer();
    SaveForLooking(white, "movie-box");
    EXPECT_EQ(CountInside(white, 128, 72, 511, 287, {255, 254, 255}), 384 * 216);
    for (const auto& [x, y] : {std::pair{127, 100}, {512, 100}, {300, 71}, {300, 288}})
        EXPECT_EQ(white.Mismatch(x, y, {0, 0, 0}), "") << x << ", " << y;

    // The last frame shows, and the movie stops.
    stage.Render(1.0f / 30.0f);
    EXPECT_EQ(stage.stopped, 1);
    EXPECT_EQ(CountInside(Picture::OfBackBuffer(), 128, 72, 511, 287, {1, 0, 1}, 0), 384 * 216);
}

TEST(MovieDrawing, AFullScreenCheckerOfSinglePixelsIsNotBlurred)
{
    MovieStage stage;
    const sMovieFormat format = Format(1280, 720);
    sMoviePicture checker = MakeFlatPicture(format, 16, 128, 128);
    for (int y = 0; y < 720; ++y)
        for (int x = (y & 1); x < 1280; x += 2)
            checker.luma[std::size_t(y) * 1280 + std::size_t(x)] = 235;
    stage.WriteMovie("movies/test.bik", format, {checker});
    stage.Movie().Open();
    stage.Render(0.0f);

    const Picture picture = Picture::OfBackBuffer();
    SaveForLooking(picture, "movie-checker");
    int exact = 0;
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 1280; ++x)
            exact += picture.Mismatch(x, y, (x + y) & 1 ? Colour32{1, 0, 1} : Colour32{255, 254, 255}).empty();
    EXPECT_EQ(exact, 1280 * ((720 + 6) / 7));
}

TEST(MovieDrawing, APremultipliedFrameBlendsOverWhatIsThere)
{
    MovieStage stage;
    const sMovieFormat format = Format(64, 36, true);
    stage.WriteMovie("movies/test.bik", format, {MakeFlatPicture(format, 126, 128, 128, 128)});
    stage.Movie().Open();
    stage.Render(0.0f, {100, 100, 100, 255});
    EXPECT_EQ(Picture::OfBackBuffer().Mismatch(640, 360, {179, 177, 179}), "");
}

TEST(MovieDrawing, WithoutItsShadersAMovieSaysWhyAndDrawsNothing)
{
    MovieStage stage(
        {}, {.shaders = "#pragma technique 0 Opaque MovieVertex OpaquePixel\nvoid MovieVertex() { nonsense }"});
    EXPECT_EQ(stage.log.Count("shaders/movie.fxc does not compile: "), 1) << stage.log.Text();
    const sMovieFormat format = Format(64, 36);
    stage.WriteMovie("movies/test.bik", format, {MakeFlatPicture(format, 235, 128, 128)});
    stage.Movie().Open();
    stage.Render(0.0f);
    EXPECT_EQ(Picture::OfBackBuffer().Mismatch(640, 360, {0, 0, 0}), "");
    EXPECT_EQ(stage.stopped, 1) << "it still plays to its end";
}

} // namespace
