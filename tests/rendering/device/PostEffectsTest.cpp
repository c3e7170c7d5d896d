#include "rendering/device/PostEffects.h"

#include "contentbuild/textures/TextureWriter.h"
#include "rendering/RenderingFixture.h"
#include "rendering/device/ActorShading.h"
#include "rendering/device/Display.h"
#include "rendering/device/RenderTargets.h"
#include "resources/TextureManager.h"

namespace
{

using namespace FGraphics;
using PostEffects = RenderingFixture;

/// A red square from (600, 300) to (680, 380), all of which also goes to the bloom target.
void DrawGlowingScene()
{
    Rendering::VirtualTexture white;
    BeginPixelFrame();
    BeginSceneTargets();
    SetCurrentDepth(0.25f);
    PushActorShading({});
    DrawTransformedQuad({kRed}, {&white, {}, {1, 1}}, {{{600, -380}, {600, -300}, {680, -300}, {680, -380}}}, 1, 0);
    PopActorShading();
    FillPixels(100, 100, 80, 80, kGreen);
    EndSceneTargets();
}

TEST_F(PostEffects, BloomGlowsPastTheEdgesOfWhatAsksForIt)
{
    DrawGlowingScene();
    const Picture picture = Picture::OfBackBuffer();
    EXPECT_GT(picture.At(596, 340).r, 40);
    EXPECT_NEAR(picture.At(596, 340).r, picture.At(683, 340).r, 2);
    EXPECT_NEAR(picture.At(596, 340).r, picture.At(640, 383).r, 2);
    EXPECT_EQ(picture.Mismatch(560, 340, {0, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(96, 140, {0, 0, 0}), "");
    EXPECT_EQ(Picture::OfTarget(*GetTarget(Target::Depth)).Mismatch(140, 140, {64, 64, 64}), "");
}

TEST_F(PostEffects, WithoutBloomTheFrameIsTheDiffuseTarget)
{
    SetBloomEnabled(false);
    DrawGlowingScene();
    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(600, 300, {255, 0, 0}), "");
    EXPECT_TRUE(picture == Picture::OfTarget(*GetTarget(Target::Diffuse)));
    EXPECT_EQ(Picture::OfTarget(*GetTarget(Target::Depth)).Mismatch(140, 140, {64, 64, 64}), "");
}

TEST_F(PostEffects, EveryQueuedDisplacementBendsThePictureUnderALetterbox)
{
    ASSERT_TRUE(ChangeDisplayMode({4, 3}, GetDisplaySettings().adapter, {1280, 960}, false));
    files.Write("bend.tex", ContentBuild::EncodeTexture({4, 4, {255, 128, 0, 255}}));
    const Rendering::VirtualTexture& bend = *Rendering::TextureManager::Instance().Load("bend.tex");

    BeginPixelFrame();
    FillPixels(640, 0, 640, 200, kRed);
    FillPixels(640, 200, 640, 200, kGreen);
    for (const float top : {0.0f, 200.0f})
    {
        std::vector<SpriteQuad> quads;
        for (int i = 0; i < 30; ++i)
            quads.push_back(BuildSpriteQuad({}, {600, -top - 6 * i - 6}, {8, 4}, {}, {1, 1}));
        QueueDisplacementSprites(0.2f, bend, quads);
    }
    DrawDisplacements();

    const Picture picture = Picture::OfBackBuffer();
    constexpr int kBar = 120;
    EXPECT_EQ(picture.Mismatch(600, kBar + 6, {255, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(600, kBar + 380, {0, 255, 0}), "");
    EXPECT_EQ(picture.Mismatch(620, kBar + 6, {0, 0, 0}), "");
}

TEST_F(PostEffects, ADisplacementFromABufferSamplesTheWholePictureUnderAnyViewport)
{
    files.Write("bend.tex", ContentBuild::EncodeTexture({4, 4, {255, 128, 0, 255}}));
    const Rendering::VirtualTexture& bend = *Rendering::TextureManager::Instance().Load("bend.tex");
    constexpr Colour32 kOpaque{255, 255, 255, 255};
    const sTexturedVertex corner[] = {{{0, 0}, kOpaque}, {{400, 0}, kOpaque}, {{0, -400}, kOpaque}};
    const VertexBufferHandle buffer = RegisterVertexBuffer(
        std::make_unique<VertexBuffer>(VertexFormat::Displacement, std::as_bytes(std::span(corner))));

    FillPixels(160, 30, 40, 40, kRed); // A tenth of the picture to the right of (50, 50).
    SetViewportRect(0, 1, 0, 0, 0.5f, 0.5f);
    QueueDisplacementDraw(0.2f, bend, kNoVertexBuffer, 3, 0);
    QueueDisplacementDraw(0.2f, bend, buffer, 3, 0);
    DrawDisplacements();

    EXPECT_EQ(Picture::OfBackBuffer().Mismatch(50, 50, {255, 0, 0}), "");
}

TEST_F(PostEffects, RadialBlurSmearsAlongTheLinesThroughItsCentre)
{
    FillPixels(1000, 170, 20, 20, kWhite);
    DrawRadialBlur({0.25f, 0.25f}, 1.0f);

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_GT(picture.At(1040, 180).r, 20);
    EXPECT_EQ(picture.Mismatch(980, 180, {0, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(1010, 200, {0, 0, 0}), "");
}

TEST_F(PostEffects, GammaChangesWhatTheWindowShows)
{
    for (const auto& [gamma, shown] : {std::pair{0.25f, 64}, {0.5f, 128}, {2.0f, 215}})
    {
        SetGamma(gamma);
        BeginPixelFrame();
        FillPixels(0, 0, 8, 8, Colour::FromBytes({128, 128, 0, 255}));

        const Picture window = Picture::OfWindow();
        EXPECT_EQ(window.Mismatch(7, 7, {std::uint8_t(shown), std::uint8_t(shown), 0}, 0), "") << gamma;
        EXPECT_EQ(window.Mismatch(7, 8, {0, 0, 0}, 0), "") << gamma;
        EndFrame();
    }
}

} // namespace
