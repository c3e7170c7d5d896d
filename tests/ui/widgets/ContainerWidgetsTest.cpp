#include "ui/widgets/Custom.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/WidgetScreen.h"

#include "contentbuild/textures/TextureWriter.h"
#include "ui/WidgetDrawing.h"
#include "ui/widgets/Image.h"

#include <gtest/gtest.h>

namespace
{
void WriteWhite(const TestFiles& files)
{
    files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
}

// A list box centred on the screen, and a custom widget over it; a dot 0.1 x 0.2 to bind into the list box.
constexpr std::string_view kLayout = R"(
templates = { image{ name = "dot", at = { 0.1, 0 }, size = { 0.1, 0.2 }, texture = "white.tex" } }
list_box{ name = "box", at = { 0.5, 0.5 }, size = { 0.5, 0.5 }, item_template = "dot" }
custom{ name = "canvas", at = { 0.25, 0.25 }, size = { 0.2, 0.2 } }
)";

TEST(ListBox, DrawsAndFeedsOnlyWhatIsBoundIntoIt)
{
    WidgetScreen screen(kLayout, WriteWhite);
    auto& box = screen.Get<UI::DuloListBox>("box");
    EXPECT_EQ(LitPixels(screen.Draw()), 0);
    EXPECT_FALSE(box.HandleInput({.event = {.kind = Input::EventKind::PointerPress}, .pointer = {}}));

    // A template bound at the list box's path becomes one of its children.
    UI::Image dot;
    ASSERT_TRUE(screen.BindFromTemplate(dot, "dot", "box"));
    ASSERT_EQ(box.GetChildren()->size(), 1u);
    const Picture picture = screen.Draw();
    picture.SavePng(::testing::TempDir() + "listbox.png");
    // The dot lies 0.1 right of the box's centre: pixels 704-831, rows 288-431.
    EXPECT_EQ(picture.Mismatch(710, 292, {255, 255, 255}), "");
    EXPECT_EQ(picture.Mismatch(825, 428, {255, 255, 255}), "");
    EXPECT_EQ(picture.Mismatch(698, 360, {0, 0, 0}), "");
    EXPECT_EQ(LitPixels(picture), 128 * 144);
}

TEST(Custom, ItsHandleDrawsOnceARender)
{
    WidgetScreen screen(kLayout, WriteWhite);
    EXPECT_EQ(LitPixels(screen.Draw()), 0);
    UI::Custom canvas;
    ASSERT_TRUE(screen.Bind(canvas, "canvas"));
    int draws = 0;
    canvas.onDraw = [&](UI::WidgetDrawContext& context) {
        ++draws;
        EXPECT_FLOAT_EQ(context.frameTime, 0.25f);
    };
    screen.Draw(0.25f);
    screen.Draw(0.25f);
    EXPECT_EQ(draws, 2);
}

} // namespace
