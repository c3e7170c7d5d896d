#include "rendering/device/Drawing.h"
#include "contentbuild/animation/RigCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/textures/TextureWriter.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureManager.h"
#include "support/gpu/BlockFont.h"
#include "ui/DuloScreen.h"
#include "ui/WidgetDrawing.h"
#include "ui/toolkit/UITestSupport.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

namespace
{

/// The box of lit pixels, min inclusive and max exclusive; empty when nothing is lit.
struct sLitBox
{
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;

    static sLitBox Of(const Picture& picture)
    {
        sLitBox box;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (const Colour32 pixel = picture.At(x, y); pixel.r + pixel.g + pixel.b > 24)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
        return box;
    }
};

std::ostream& operator<<(std::ostream& out, const sLitBox& box)
{
    return out << "x " << box.left << "-" << box.right - 1 << ", rows " << box.top << "-" << box.bottom - 1;
}

class Drawing : public testing::Test, protected UIFixture
{
protected:
    Drawing() : UIFixture(true)
    {
        ContentBuild::sImage quad(2, 2);
        quad.At(0, 0) = {255, 0, 0, 255};
        quad.At(1, 0) = {0, 255, 0, 255};
        quad.At(0, 1) = {0, 0, 255, 255};
        quad.At(1, 1) = {255, 255, 255, 255};
        files.Write("textures/ui/quad.tex", ContentBuild::EncodeTexture(quad));
        files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
        sBlockFont{}.Write(files);
    }

    /// Draws the active screens over black and reads them back; `name` keeps a picture to look at.
    Picture Draw(const char* name = nullptr)
    {
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        manager.Draw(0.1f, nullptr);
        drawCalls = FGraphics::GetDrawCallCount();
        Picture picture = Picture::OfBackBuffer();
        FGraphics::EndFrame();
        Keep(picture, name);
        return picture;
    }

    /// Into the folder that VANTOREL_PICTURES names, if any, for looking at.
    static void Keep(const Picture& picture, const char* name)
    {
        if (const char* folder = std::getenv("VANTOREL_PICTURES"); folder && name)
            picture.SavePng(Util::Format("%s/ui-%s.png", folder, name));
    }

    void InstallCanim(const std::string& name, const std::string& source)
    {
        files.Write(name + ".rig.lua", source);
        ContentBuild::cBuildJob job(files.DataFolder(), name + ".rig.lua", ".rig.lua");
        ContentBuild::CompileRig(job);
        for (const auto& [path, bytes] : job.Outputs())
            files.Write(path, bytes);
    }

    std::uint32_t drawCalls = 0;
};

TEST_F(Drawing, AnImageFillsItsBoxWithItsTexture)
{
    const auto form = Show(R"(image{ at = { 0.5, 0.5 }, size = { 0.1, 0.2 }, texture = "quad.tex" })");
    const Picture picture = Draw("image");
    const sLitBox box = sLitBox::Of(picture);
    EXPECT_EQ(box.left, 576) << box;
    EXPECT_EQ(box.right, 704) << box;
    EXPECT_EQ(box.top, 288) << box;
    EXPECT_EQ(box.bottom, 432) << box;
    EXPECT_EQ(picture.Mismatch(580, 292, {255, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(700, 292, {0, 255, 0}), "");
    EXPECT_EQ(picture.Mismatch(580, 428, {0, 0, 255}), "");
    EXPECT_EQ(picture.Mismatch(700, 428, {255, 255, 255}), "");
    EXPECT_EQ(drawCalls, 1u);
}

TEST_F(Drawing, TheScreensTintMultipliesEveryColourAndRoundsDown)
{
    const auto form = Show(R"(image{ at = { 0.5, 0.5 }, size = { 0.2, 0.2 }, texture = "white.tex",
                                     colour = { 200, 100, 50, 255 } })");
    form->GetScreen()->SetTint({128, 128, 128, 255});
    EXPECT_EQ(Draw().Mismatch(640, 360, {100, 50, 25}), "");
}

TEST_F(Drawing, AGroupsColourReachesItsChildrenAndNoFurther)
{
    const auto form = Show(R"(
        group{ name = "g", at = { 0.25, 0.5 }, children = { image{ size = { 0.1, 0.1 }, texture = "white.tex" } } }
        image{ at = { 0.75, 0.5 }, size = { 0.1, 0.1 }, texture = "white.tex" })");
    UI::Widget group;
    ASSERT_TRUE(form->BindWidget(group, "g"));
    group.SetColour({255, 255, 255, 128});
    const Picture picture = Draw("group");
    EXPECT_EQ(picture.Mismatch(320, 360, {128, 128, 128}), "");
    EXPECT_EQ(picture.Mismatch(960, 360, {255, 255, 255}), "");
}

TEST_F(Drawing, ImagesInARowThatShareATextureAreOneDrawCallAndKeepTheirOrder)
{
    // The quad overlaps the second white image, and the third white one overlaps the quad.
    const auto form = Show(R"(
        image{ at = { 0.25, 0.5 }, size = { 0.1, 0.1 }, texture = "white.tex", colour = { 255, 0, 0, 255 } }
        image{ at = { 0.5, 0.5 }, size = { 0.1, 0.1 }, texture = "white.tex" }
        image{ at = { 0.55, 0.5 }, size = { 0.1, 0.1 }, texture = "quad.tex" }
        image{ at = { 0.6, 0.5 }, size = { 0.1, 0.1 }, texture = "white.tex", colour = { 0, 255, 0, 255 } })");
    const Picture picture = Draw("batched");
    EXPECT_EQ(drawCalls, 3u) << "two whites, the quad, the last white";
    EXPECT_EQ(picture.Mismatch(320, 360, {255, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(644, 328, {255, 0, 0}), "") << "the quad's red corner over the white";
    EXPECT_EQ(picture.Mismatch(710, 328, {0, 255, 0}), "") << "the last white over the quad";
}

TEST_F(Drawing, ASpriteDoesNotJoinTrianglesLeftPendingUnderAnotherSampler)
{
    const auto form = Show("");
    UI::Screen& screen = *form->GetScreen();
    Rendering::VirtualTexture* white = Rendering::TextureManager::Instance().Load("textures/ui/white.tex");
    FGraphics::BeginFrame();
    UI::WidgetDrawContext context;
    context.Begin(nullptr, 0.0f, screen.GetViewTransform(), screen.GetProjection());
    FGraphics::SetSamplerState(0, FGraphics::kLinearWrap);
    FGraphics::BindTexture(*white);
    FGraphics::DrawRect({0.1f, 0.1f}, {0.2f, 0.2f}, kWhite);
    UI::SpriteDraw sprite{.texture = white, .width = 0.1f, .height = 0.1f};
    UI::DrawSprite(sprite);
    EXPECT_EQ(FGraphics::GetDrawCallCount(), 1u) << "the rectangle, under its own sampler";
    UI::DrawSprite(sprite);
    FGraphics::FlushBatch();
    EXPECT_EQ(FGraphics::GetDrawCallCount(), 2u) << "both sprites together";
    context.End();
    FGraphics::EndFrame();
    Rendering::TextureManager::Instance().Release(cHashedString("textures/ui/white.tex"));
}

TEST_F(Drawing, AnAnimsLookFillsItsBox)
{
    InstallCanim("panel", R"(
        sprite{ name = "box", box = { -50, -25, 50, 25 }, svg = '<rect x="-50" y="-25" width="100" height="50" fill="#fff"/>' }
        rig{ name = "widget", joints = { { name = "box" } }, labels = { { name = "idle", frames = 1, keys = { {} } } } })");
    const auto form = Show(R"(anim{ at = { 0.5, 0.5 }, size = { 0.2, 0.1 }, look = "panel", state = "idle" })");
    const sLitBox box = sLitBox::Of(Draw("anim"));
    EXPECT_NEAR(box.left, 512, 1) << box;
    EXPECT_NEAR(box.right - 1, 767, 1) << box;
    EXPECT_NEAR(box.top, 324, 1) << box;
    EXPECT_NEAR(box.bottom - 1, 395, 1) << box;
}

TEST_F(Drawing, ALabelsTextLiesInItsBoxAtEveryAlignment)
{
    // The box runs over x 480-799 and rows 324-395; "Hi" is a block of 24 x 24 pixels.
    const std::pair<const char*, int> columns[] = {{"left", 480}, {"centre", 628}, {"right", 776}};
    const std::pair<const char*, int> rows[] = {{"top", 324}, {"centre", 348}, {"bottom", 372}};
    for (const auto& [align, left] : columns)
        for (const auto& [valign, top] : rows)
        {
            SCOPED_TRACE(Util::Format("%s %s", align, valign));
            const std::string source = Util::Format(R"(label{ at = { 0.5, 0.5 }, size = { 0.25, 0.1 }, text = "Hi",
                style = { font = "blocks", size = 24, colour = { 255, 255, 255 }, align = "%s", valign = "%s" } })",
                                                    align, valign);
            const auto form = Show(source, Util::Format("%s-%s.dulo", align, valign));
            const sLitBox box = sLitBox::Of(Draw(left == 628 && top == 348 ? "label" : nullptr));
            EXPECT_EQ(box.left, left) << box;
            EXPECT_EQ(box.top, top) << box;
            EXPECT_EQ(box.right - box.left, 24) << box;
            EXPECT_EQ(box.bottom - box.top, 24) << box;
        }
}

TEST_F(Drawing, ALabelCountsTheBoxesItsTextFills)
{
    const auto form = Show(R"(
        label{ name = "long", size = { 0.25, 0.1 }, text = "a\na\na\na\na\na\na", style = { font = "blocks", size = 21.6 } }
        label{ name = "empty", size = { 0.25, 0.1 }, style = { font = "blocks" } }
        label{ name = "flat", size = { 0.25, 0 }, text = "a", style = { font = "blocks" } })");
    UI::Label text, empty, flat;
    ASSERT_TRUE(form->BindWidget(text, "long") && form->BindWidget(empty, "empty") && form->BindWidget(flat, "flat"));
    EXPECT_NEAR(text.GetTextExtent().y, 0.21f, 1e-4f);
    EXPECT_EQ(text.Get()->GetPageCount(), 3);
    EXPECT_EQ(empty.Get()->GetPageCount(), 0);
    EXPECT_EQ(flat.Get()->GetPageCount(), 1);
}

TEST_F(Drawing, ARadialFillSweepsFromTheTopTowardsTheSideOfItsSign)
{
    const auto form = Show("");
    UI::Screen& screen = *form->GetScreen();
    Rendering::VirtualTexture* white = Rendering::TextureManager::Instance().Load("textures/ui/white.tex");
    const auto sweep = [&](float angle) {
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        UI::WidgetDrawContext context;
        context.Begin(nullptr, 0.0f, screen.GetViewTransform(), screen.GetProjection());
        UI::SpriteDraw sprite{.texture = white, .width = 0.2f, .height = 0.2f};
        sprite.world.SetTranslation({0.5f, 0.5f, 0.0f});
        UI::DrawRadialSprite(sprite, angle);
        context.End();
        Picture picture = Picture::OfBackBuffer();
        FGraphics::EndFrame();
        return picture;
    };

    const Picture left = sweep(std::numbers::pi_v<float>);
    Keep(left, "radial");
    EXPECT_EQ(left.Mismatch(540, 300, {255, 255, 255}), "");
    EXPECT_EQ(left.Mismatch(740, 300, {0, 0, 0}), "");
    EXPECT_EQ(sLitBox::Of(left).right, 640);

    const Picture right = sweep(-std::numbers::pi_v<float>);
    EXPECT_EQ(right.Mismatch(540, 420, {0, 0, 0}), "");
    EXPECT_EQ(right.Mismatch(740, 420, {255, 255, 255}), "");
    EXPECT_EQ(sLitBox::Of(right).left, 640);
    Rendering::TextureManager::Instance().Release(cHashedString("textures/ui/white.tex"));
}

TEST_F(Drawing, AScreenAndItsLayoutLeaveNothingHeldWhenTheyGo)
{
    InstallCanim("panel", R"(
        sprite{ name = "box", box = { -50, -25, 50, 25 }, svg = '<rect x="-50" y="-25" width="100" height="50" fill="#fff"/>' }
        rig{ name = "widget", joints = { { name = "box" } }, labels = { { name = "idle", frames = 1, keys = { {} } } } })");
    const std::size_t textures = Rendering::TextureManager::Instance().LoadedCount();
    const std::size_t fonts = BitmapFontManager::Instance().LoadedCount();
    auto form = Show(R"(
        image{ name = "i", size = { 0.1, 0.1 }, texture = "white.tex", textures = { other = "quad.tex" } }
        label{ text = "Hi", style = { font = "blocks" } }
        anim{ look = "panel" }
        anim{ look = "panel" })");
    UI::Image image;
    ASSERT_TRUE(form->BindWidget(image, "i"));
    image.Get()->SetImage("quad.tex");
    EXPECT_EQ(Rendering::TextureManager::Instance().LoadedCount(), textures + 4) << "two images, a font, a canim";
    EXPECT_EQ(BitmapFontManager::Instance().LoadedCount(), fonts + 1);
    EXPECT_EQ(animations->LoadedCount(), 1u);
    Draw();

    image.Unbind();
    form.reset();
    manager.Update(0.0f);
    EXPECT_EQ(Rendering::TextureManager::Instance().LoadedCount(), textures);
    EXPECT_EQ(BitmapFontManager::Instance().LoadedCount(), fonts);
    EXPECT_EQ(animations->LoadedCount(), 0u);
    EXPECT_EQ(animations->FindInLookupTable("panel"_hash, "widget"_hash, {}), nullptr);
}

} // namespace
