#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/WidgetScreen.h"

#include "contentbuild/textures/TextureWriter.h"

#include <gtest/gtest.h>

namespace
{
using Strings = std::vector<std::string>;

// Sixteen texels: four red, four green, four blue, four white, from the left.
void WriteTextures(const TestFiles& files)
{
    ContentBuild::sImage quarters(16, 1);
    const Colour32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int x = 0; x < 16; ++x)
        quarters.At(x, 0) = colours[x / 4];
    files.Write("textures/ui/quarters.tex", ContentBuild::EncodeTexture(quarters));
    files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
}

// The bars span pixels 384-895 and rows 288-431, or 576-703 and rows 216-503.
constexpr std::string_view kBars = R"(
progress_bar{ name = "across", at = { 0.5, 0.5 }, size = { 0.4, 0.2 }, fill = "horizontal", texture = "quarters.tex" }
progress_bar{ name = "round", at = { 0.5, 0.5 }, size = { 0.1, 0.4 }, fill = "anticlockwise", texture = "white.tex",
              visible = false }
progress_bar{ name = "clock", at = { 0.5, 0.5 }, size = { 0.1, 0.4 }, fill = "clockwise", texture = "white.tex",
              visible = false }
)";

TEST(ProgressBar, StartsAtSixtyPercentAndClampsWhatIsSet)
{
    WidgetScreen screen(kBars, WriteTextures);
    auto& bar = screen.Get<UI::DuloProgressBar>("across");
    EXPECT_FLOAT_EQ(bar.GetValue(), 0.6f);
    EventLog events(bar);
    bar.SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar.GetValue(), 1.0f);
    bar.SetValue(1.0f);
    EXPECT_EQ(events.Take(), Strings{"8 (0.6, 1, -1)"});
}

TEST(ProgressBar, AcrossCutsTheTextureFromTheLeft)
{
    WidgetScreen screen(kBars, WriteTextures);
    auto& bar = screen.Get<UI::DuloProgressBar>("across");
    bar.SetValue(0.25f);
    const Picture quarter = screen.Draw();
    quarter.SavePng(::testing::TempDir() + "bar-quarter.png");
    EXPECT_EQ(quarter.Mismatch(390, 300, {255, 0, 0}), "");
    EXPECT_EQ(quarter.Mismatch(450, 420, {255, 0, 0}), "");
    EXPECT_EQ(quarter.Mismatch(520, 360, {0, 0, 0}), "");
    EXPECT_EQ(quarter.Mismatch(390, 280, {0, 0, 0}), "");
    bar.SetValue(1.0f);
    const Picture full = screen.Draw();
    EXPECT_EQ(full.Mismatch(880, 360, {255, 255, 255}), "");
    EXPECT_EQ(full.Mismatch(580, 360, {0, 255, 0}), "");
}

TEST(ProgressBar, RadialBarsSweepFromTheTop)
{
    WidgetScreen screen(kBars, WriteTextures);
    screen.Find("across").SetVisible(false);
    auto& anticlockwise = screen.Get<UI::DuloProgressBar>("round");
    anticlockwise.SetVisible(true);
    anticlockwise.SetValue(0.5f);
    const Picture half = screen.Draw();
    half.SavePng(::testing::TempDir() + "bar-radial.png");
    for (const int y : {230, 360, 490})
    {
        EXPECT_EQ(half.Mismatch(600, y, {255, 255, 255}), "") << y;
        EXPECT_EQ(half.Mismatch(680, y, {0, 0, 0}), "") << y;
    }
    anticlockwise.SetVisible(false);
    auto& clockwise = screen.Get<UI::DuloProgressBar>("clock");
    clockwise.SetVisible(true);
    clockwise.SetValue(0.5f);
    const Picture right = screen.Draw();
    EXPECT_EQ(right.Mismatch(600, 360, {0, 0, 0}), "");
    EXPECT_EQ(right.Mismatch(680, 360, {255, 255, 255}), "");
    clockwise.SetValue(0.0f);
    anticlockwise.SetVisible(true);
    anticlockwise.SetValue(0.0f);
    const Picture empty = screen.Draw();
    EXPECT_EQ(LitPixels(empty), 0);
}

} // namespace
