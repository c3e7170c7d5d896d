#include "contentbuild/textures/BankWriter.h"
#include "platform/gpu/Pipeline.h"
#include "platform/gpu/Texture.h"
#include "rendering/RenderingFixture.h"
#include "rendering/device/ActorShading.h"
#include "rendering/device/Effect.h"
#include "rendering/device/EffectManager.h"
#include "rendering/device/PostEffects.h"
#include "rendering/device/RenderTargets.h"
#include "rendering/device/Textures.h"
#include "rendering/device/VertexBuffer.h"
#include "resources/DxtDecoder.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "support/LogCapture.h"
#include "util/StringUtil.h"

#include <numbers>
#include <random>
#include <thread>

namespace
{

using namespace FGraphics;
using Drawing = RenderingFixture;
using Bytes = std::vector<std::uint8_t>;

constexpr Colour kGrey = Colour::FromBytes({100, 100, 100, 255});

struct sLevel
{
    std::uint16_t side;
    std::uint16_t pitch;
    Bytes pixels;
};

void WriteTexture(const TestFiles& files, const std::string& path, PixelFormat format,
                  const std::vector<sLevel>& levels)
{
    Bytes file{0, 0, 0, 0, 0, 0, std::uint8_t(levels.size()), std::uint8_t(format)};
    for (const sLevel& level : levels)
    {
        const std::uint16_t record[] = {level.side, level.side, level.pitch, std::uint16_t(level.pixels.size()), 0};
        file.insert(file.end(), reinterpret_cast<const std::uint8_t*>(record),
                    reinterpret_cast<const std::uint8_t*>(std::end(record)));
    }
    for (const sLevel& level : levels)
        file.insert(file.end(), level.pixels.begin(), level.pixels.end());
    files.Write(path, file);
}

/// A bank of that name, whose "image" is all of a texture of 4 x 4.
void LoadBank(const TestFiles& files, const std::string& name, PixelFormat format, const sLevel& level)
{
    WriteTexture(files, name + ".tex", format, {level});
    const ContentBuild::sBankFile bank{name, {{name, name + ".tex", {4, 4}}}, {{"image", name, {}, {4, 4}}}};
    files.Write(name + ".tex.bank", bank.Encode());
    ASSERT_TRUE(Rendering::TextureBankManager::Instance().Load(name + ".tex.bank"));
}

/// 4 x 4 with one texel at the top left and another everywhere else, and two bytes of padding after each row.
sLevel MarkedCorner(const Bytes& corner, const Bytes& rest)
{
    sLevel level{4, std::uint16_t(4 * rest.size() + 2)};
    for (int i = 0; i < 16; ++i)
    {
        level.pixels.insert(level.pixels.end(), (i ? rest : corner).begin(), (i ? rest : corner).end());
        if (i % 4 == 3)
            level.pixels.insert(level.pixels.end(), 2, 0x55);
    }
    return level;
}

/// Pure red at the top left and pure blue elsewhere, after the block's alpha.
sLevel MarkedBlock(Bytes block)
{
    block.insert(block.end(), {0x00, 0xF8, 0x1F, 0x00, 0x54, 0x55, 0x55, 0x55});
    return {4, std::uint16_t(block.size()), block};
}

SpriteQuad Square(Vect2 topLeft, float side, const Colour& colour = kWhite)
{
    return BuildSpriteQuad({colour}, {topLeft.x + side / 2, -topLeft.y - side / 2}, {side, side}, {}, {1, 1});
}

TEST_F(Drawing, BlendModesMixAsTheyAreNamed)
{
    const Colour32 expected[] = {{200, 0, 0}, {150, 50, 50}, {250, 50, 50}, {200, 100, 100}, {78, 0, 0}, {150, 50, 50}};
    for (std::uint32_t mode = 0; mode < std::size(expected); ++mode)
    {
        BeginPixelFrame();
        Clear(kGrey);
        SetBlendMode(BlendMode(mode));
        SetBlendMode(BlendMode(6));
        FillPixels(0, 0, 8, 8, {200 / 255.0f, 0, 0, 0.5f});
        EXPECT_EQ(Picture::OfBackBuffer().Mismatch(4, 4, expected[mode]), "") << "mode " << mode;
        EndFrame();
    }
}

TEST_F(Drawing, OnlyPremultipliedBlendingDropsClearPixels)
{
    SetBlendMode(BlendMode::Premultiplied);
    FillPixels(0, 0, 8, 8, {1, 0, 0, 0});
    SetBlendMode(BlendMode::Opaque);
    FillPixels(8, 0, 8, 8, {1, 0, 0, 0});

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(4, 4, {0, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(12, 4, {255, 0, 0}), "");
}

TEST_F(Drawing, AFramesFirstBlendModeEndsTheScenesAlphaTest)
{
    BeginSceneTargets();
    SetBlendMode(BlendMode::Alpha);
    SetCurrentDepth(0.25f);
    FillPixels(0, 0, 8, 8, {1, 0, 0, 0}); // Clear, but it writes its depth.
    SetCurrentDepth(0.75f);
    FillPixels(0, 0, 16, 8, kGreen);
    EndSceneTargets();

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(4, 4, {0, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(12, 4, {0, 255, 0}), "");
}

TEST_F(Drawing, ABankImageDrawnOneToOneIsSharpInEveryFormat)
{
    struct sCase
    {
        PixelFormat format;
        sLevel level;
        Colour32 corner;
        Colour32 rest;
    };
    const sCase cases[] = {
        {PixelFormat::DXT1, MarkedBlock({}), {255, 0, 0}, {0, 0, 255}},
        {PixelFormat::DXT3, MarkedBlock(Bytes(8, 0xFF)), {255, 0, 0}, {0, 0, 255}},
        {PixelFormat::DXT5, MarkedBlock({255, 255, 0, 0, 0, 0, 0, 0}), {255, 0, 0}, {0, 0, 255}},
        {PixelFormat::X8R8G8B8, MarkedCorner({10, 20, 250, 0}, {250, 20, 10, 0}), {250, 20, 10}, {10, 20, 250}},
        {PixelFormat::A8R8G8B8, MarkedCorner({10, 20, 250, 255}, {0, 0, 0, 255}), {250, 20, 10}, {0, 0, 0}},
        {PixelFormat::R8G8B8, MarkedCorner({10, 20, 250}, {250, 20, 10}), {250, 20, 10}, {10, 20, 250}},
        {PixelFormat::L16, MarkedCorner({0xFF, 0xFF}, {0x40, 0x40}), {255, 255, 255}, {64, 64, 64}},
        {PixelFormat::A8, MarkedCorner({255}, {0}), {0, 0, 0}, {100, 100, 100}},
    };

    SetSamplerState(0, kLinearClamp);
    for (const sCase& c : cases)
    {
        const std::string name = Util::Format("format%d", int(c.format));
        LoadBank(files, name, c.format, c.level);
        Clear(kGrey);
        DrawBankImage({10, -24}, {14, -20}, kWhite, cHashedString(name), "image"_hash);

        const Picture picture = Picture::OfBackBuffer();
        for (int y = -1; y <= 4; ++y)
            for (int x = -1; x <= 4; ++x)
            {
                const bool inside = x >= 0 && x < 4 && y >= 0 && y < 4;
                const Colour32 expected = !inside ? kGrey.ToBytes() : x + y == 0 ? c.corner : c.rest;
                EXPECT_EQ(picture.Mismatch(10 + x, 20 + y, expected, 2), "") << name;
            }
    }
}

TEST_F(Drawing, OurDxtDecoderAgreesWithTheDrivers)
{
    constexpr int kWidth = 30;
    constexpr int kHeight = 13;
    std::mt19937 random;
    for (const auto& [format, compressed] : {std::pair{PixelFormat::DXT1, Gpu::Format::Dxt1},
                                             {PixelFormat::DXT3, Gpu::Format::Dxt3},
                                             {PixelFormat::DXT5, Gpu::Format::Dxt5}})
    {
        Bytes blocks(ElementsAlong(format, kWidth) * ElementsAlong(format, kHeight) * BytesPerElement(format));
        std::ranges::generate(blocks, std::ref(random));
        const auto texture = Gpu::Texture::Create(compressed, kWidth, kHeight);
        texture->SetLevel(0, blocks);

        const Bytes ours = DecodeDxt(format, blocks, kWidth, kHeight);
        Bytes drivers;
        for (const Colour32 pixel : texture->ReadPixels())
            drivers.insert(drivers.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
        EXPECT_TRUE(std::ranges::equal(ours, drivers, [](int a, int b) { return std::abs(a - b) <= 2; }))
            << int(format);
    }
}

TEST_F(Drawing, EveryMipLevelIsUploadedAndOddTexturesDoNoHarm)
{
    const auto grey = [](std::uint16_t side, std::uint8_t value) {
        return sLevel{side, std::uint16_t(side * 2), Bytes(side * side * 2, value)};
    };
    WriteTexture(files, "mips.tex", PixelFormat::L16, {grey(8, 10), grey(4, 90), grey(2, 200), grey(7, 0)});
    WriteTexture(files, "unknown.tex", PixelFormat(8), {{1, 4, Bytes(4)}});

    SetSamplerState(0, {.mipFilter = Filter::Point});
    BindTexture(*Rendering::TextureManager::Instance().Load("mips.tex"));
    DrawRect({0, -2}, {2, 0}, kWhite);
    EXPECT_EQ(Picture::OfBackBuffer().Mismatch(0, 0, {200, 200, 200}), "");

    const LogCapture log;
    for (int i = 0; i < 2; ++i)
    {
        DrawTexturedQuad({}, *Rendering::TextureManager::Instance().Load("unknown.tex"));
        SetWhiteTexture();
    }
    EXPECT_EQ(log.Count("CreateTexture FAILED: 'unknown.tex'"), 1);
}

TEST_F(Drawing, ATargetLargerThanTheDriverTakesIsRefusedForItsSize)
{
    const LogCapture log;
    const int side = Gpu::GetLargestTextureSide() + 1;
    EXPECT_EQ(CreateRenderTexture(side, 4), nullptr);
    EXPECT_EQ(log.Count(Util::Format("Unable to create texture %dx4", side)), 1) << log.Text();
    EXPECT_EQ(log.Count("Not enough memory"), 0);
}

TEST_F(Drawing, ATextureCanBeRefilledOrDeletedUnderPendingSprites)
{
    std::unique_ptr<HWTexture> texture = CreateBlankTexture(PixelFormat::R8G8B8, 1, 1);
    EXPECT_FALSE(UploadPixels(*texture, Bytes{0, 0}));
    SetBatchTexture(texture.get(), {}, {1, 1}, {1, 1});
    EXPECT_TRUE(UploadPixels(*texture, Bytes{0, 0, 255}));
    DrawRect({0, -8}, {8, 0}, kWhite);
    EXPECT_TRUE(UploadPixels(*texture, Bytes{0, 255, 0}));
    DrawRect({8, -8}, {16, 0}, kWhite);
    texture.reset();

    EXPECT_EQ(GetTextureStage(0), nullptr);
    EXPECT_EQ(Picture::OfBackBuffer().Mismatch(4, 4, {255, 0, 0}), "");
    EXPECT_EQ(Picture::OfBackBuffer().Mismatch(12, 4, {0, 255, 0}), "");
}

TEST_F(Drawing, NearerQuadsHideLaterOnesAndScreenSpaceDrawsAreNotClipped)
{
    SetCurrentDepth(0.25f);
    FillPixels(0, 0, 8, 8, kRed);
    SetCurrentDepth(0.75f);
    FillPixels(4, 0, 8, 8, kGreen);
    SetMatrix(MatrixStack::View, {});
    DrawRect({0, 0}, {8, 8}, kBlue);

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(6, 4, {255, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(10, 4, {0, 255, 0}), "");
    EXPECT_EQ(picture.Mismatch(644, 356, {0, 0, 255}), "");
}

TEST_F(Drawing, LongListsAreDrawnWholeInFewCalls)
{
    for (const auto& [count, calls] : {std::pair{3000, 1u}, {7000, 3u}})
    {
        std::vector<SpriteQuad> quads;
        for (int i = 0; i < count; ++i)
        {
            const int column = i % 100;
            const int row = i / 100;
            quads.push_back(Square({float(column * 2), float(row * 2)}, 1));
        }
        BeginPixelFrame();
        SetWhiteTexture();
        DrawQuads(EffectKind::Default, 0, quads);

        EXPECT_EQ(std::ranges::count(Picture::OfBackBuffer().pixels, Colour32{255, 255, 255, 255}), count);
        EXPECT_EQ(GetDrawCallCount(), calls);
    }
}

TEST_F(Drawing, PendingSpritesKeepTheMatrixAndTintTheyWereDrawnUnder)
{
    SetGlobalTint({0.5f, 1, 1, 1});
    SpriteQuad quad = Square({}, 8, {0.5f, 0, 0, 1});
    for (SpriteQuad::sCorner& corner : quad.corners)
        corner.colour.add = {0.5f, 0.2f, 0, 0};
    SetWhiteTexture();
    DrawQuad(EffectKind::Default, 99, quad);
    SetGlobalTint(kWhite);

    for (int depth = 1; depth <= 12; ++depth)
        PushMatrix(MatrixStack::World, Matrix4().SetTranslation({10.0f * depth, 0, 0}));
    FillPixels(0, 0, 8, 8, kGreen);
    for (int depth = 0; depth < 20; ++depth)
        PopMatrix(MatrixStack::World);
    FillPixels(20, 0, 8, 8, kBlue);

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(4, 4, {128, 51, 0}), "");
    EXPECT_EQ(picture.Mismatch(124, 4, {0, 255, 0}), "");
    EXPECT_EQ(picture.Mismatch(24, 4, {0, 0, 255}), "");
}

TEST_F(Drawing, AKindWithoutAnEffectStillDrawsItsOwnVertices)
{
    FillPixels(0, 0, 8, 8, kRed);
    DrawParticleQuad(EffectKind::Particle, 0, {{{8, 0}, {16, 0}, {16, -8}, {8, -8}}}, {}, {0, 255, 0, 255}, {});
    DrawQuad(EffectKind::Particle, 0, Square({16, 0}, 8, kBlue));

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(4, 4, {255, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(12, 4, {0, 255, 0}), "");
    EXPECT_EQ(picture.Mismatch(20, 4, {0, 0, 255}), "");
}

TEST_F(Drawing, LinesTrianglesAndVertexListsKeepTheirOrder)
{
    SetWhiteTexture();
    const sSpriteVertex list[] = {{{0, 0}, kBlue}, {{600, 0}, kBlue}, {{0, -600}, kBlue}, {{9, 9}, kRed}};
    DrawVertexList(list);
    const sTriangle triangle{{{{0, 0}, {40, 0}, {0, -40}}}, {0, 255, 0, 255}};
    DrawTriangles({&triangle, 1});
    std::vector<sLine> lines;
    for (int i = 0; i < 250; ++i)
        lines.push_back({{0, -2.0f * i}, {10, -2.0f * i}, {255, 0, 0, 255}});
    DrawLines(lines);

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(50, 5, {0, 0, 255}), "");
    EXPECT_EQ(picture.Mismatch(5, 5, {0, 255, 0}), "");
    EXPECT_EQ(picture.Mismatch(5, 4, {255, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(5, 498, {255, 0, 0}), "");
}

TEST_F(Drawing, ATransformedImageTurnsAndScalesAboutItsTopRight)
{
    LoadBank(files, "mark", PixelFormat::DXT1, MarkedBlock({}));
    DrawBankImageTransformed({98, -102}, {10, 10}, std::numbers::pi_v<float> / 2, "mark"_hash, "image"_hash, 0.5f);

    const Picture picture = Picture::OfBackBuffer();
    EXPECT_EQ(picture.Mismatch(102, 138, {128, 0, 0}), "");
    EXPECT_EQ(picture.Mismatch(138, 102, {0, 0, 128}), "");
    EXPECT_EQ(picture.Mismatch(98, 102, {0, 0, 0}), "");
}

TEST_F(Drawing, ActorsShadedAlikeShareADrawCall)
{
    Rendering::VirtualTexture white;
    const auto draw = [&](const sActorShading& shading) {
        PushActorShading(shading);
        DrawTransformedQuad({}, {&white, {}, {1, 1}}, {{{0, -8}, {0, 0}, {8, 0}, {8, -8}}}, 0, 0);
        PopActorShading();
    };
    draw({});
    draw({});
    FlushBatch();
    EXPECT_EQ(GetDrawCallCount(), 1u);

    draw({});
    draw({.unlitOpacity = 0.5f});
    PopActorShading();
    FlushBatch();
    EXPECT_EQ(GetDrawCallCount(), 3u);
}

TEST_F(Drawing, WhatAWorkerLoadedDrawsAndOutlivesItsReleaseByAFrame)
{
    files.Write("shaders/own.fxc", R"(
#pragma technique 0 Flat Place Fill
        uniform vec4 Ink;
        #ifdef VERTEX_STAGE
        layout(location = 0) in vec4 position;
        void Place() { gl_Position = position; }
        #else
        out vec4 colour;
        void Fill() { colour = Ink; }
        #endif)");
    Rendering::EffectManager& effects = Rendering::EffectManager::Instance();
    const Vect2 points[] = {{-1, -1}, {3, -1}, {-1, 3}};
    cHashedString key;
    VertexBufferHandle buffer = kNoVertexBuffer;
    std::jthread loader([&] {
        key = effects.Load("Shaders/Own.fxc");
        buffer = RegisterVertexBuffer(
            std::make_unique<VertexBuffer>(VertexFormat::Position, std::as_bytes(std::span(points))));
        ReleaseVertexBuffer(buffer);
    });
    loader.join();
    EXPECT_EQ(effects.Load("shaders/own.fxc"), key);
    EXPECT_FALSE(effects.Load("shaders/absent.fxc"));
    effects.Release(key);
    effects.Find(key)->SetColour("Ink"_hash, kGreen);

    for (const Colour32 expected : {Colour32{0, 255, 0}, Colour32{0, 255, 0}, Colour32{0, 0, 0}})
    {
        BeginFrame();
        SetDirectEffectTechniqueByName(key, "Unknown"_hash);
        SetVertexBuffer(kNoVertexBuffer);
        DrawWithDirectEffect(3);
        SetVertexBuffer(buffer);
        DrawWithDirectEffect(3000);
        EXPECT_EQ(Picture::OfBackBuffer().Mismatch(640, 360, expected), "");
        EndFrame();
    }
    effects.Release(key);
    EXPECT_EQ(effects.Find(key), nullptr);
}

TEST_F(Drawing, ASteadyFrameCreatesNoGpuObject)
{
    Rendering::VirtualTexture bend;
    const auto drawFrame = [&] {
        BeginPixelFrame();
        BeginSceneTargets();
        FillPixels(0, 0, 8, 8, kRed);
        EndSceneTargets();
        const SpriteQuad quad = Square({}, 8);
        QueueDisplacementSprites(0.1f, bend, {&quad, 1});
        DrawDisplacements();
        EndFrame();
    };
    drawFrame();
    const std::uint64_t created = Gpu::Object::GetCreatedCount();
    drawFrame();
    EXPECT_EQ(Gpu::Object::GetCreatedCount(), created);
}

} // namespace
