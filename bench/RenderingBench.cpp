#include "platform/gpu/Pipeline.h"
#include "rendering/device/Drawing.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "rendering/text/TextRenderer.h"
#include "resources/BitmapFontManager.h"
#include "resources/HWTexture.h"
#include "support/TestFiles.h"
#include "support/gpu/BlockFont.h"
#include "support/gpu/TestGraphics.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <random>

namespace
{

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSpriteCount = 2000;
constexpr int kSpriteSide = 48;

/// Top left corners, in pixels.
std::vector<Vect2> ScatterSprites()
{
    std::mt19937 random;
    std::vector<Vect2> corners(kSpriteCount);
    for (Vect2& corner : corners)
        corner = {float(random() % (kWidth - kSpriteSide)), float(random() % (kHeight - kSpriteSide))};
    return corners;
}

std::vector<std::uint8_t> MakeSpritePixels()
{
    std::vector<std::uint8_t> pixels(kSpriteSide * kSpriteSide * 4);
    std::ranges::generate(pixels, std::mt19937());
    return pixels;
}

void BeginFlatFrame()
{
    FGraphics::BeginFrame();
    FGraphics::SetDepthTest(false);
    FGraphics::SetViewFromRect({0, -kHeight}, {kWidth, kHeight});
}

void Sprites(benchmark::State& state)
{
    const TestFiles files;
    const TestGraphics graphics(files);
    const auto texture = FGraphics::CreateBlankTexture(PixelFormat::A8R8G8B8, kSpriteSide, kSpriteSide);
    FGraphics::UploadPixels(*texture, MakeSpritePixels());
    const std::vector<Vect2> corners = ScatterSprites();
    const auto drawFrame = [&] {
        BeginFlatFrame();
        FGraphics::SetSamplerState(0, FGraphics::kLinearClamp);
        FGraphics::SetBatchTexture(texture.get(), {}, {1, 1}, {kSpriteSide, kSpriteSide});
        for (const Vect2 corner : corners)
            FGraphics::DrawRect({corner.x, -corner.y - kSpriteSide}, {corner.x + kSpriteSide, -corner.y}, kWhite);
        FGraphics::FlushBatch();
        Gpu::Finish();
    };

    drawFrame(); // The driver compiles its shaders.
    for (auto _ : state)
        drawFrame();
}

/// The same work through SDL's own renderer, as a yardstick.
void SpritesThroughSdl(benchmark::State& state)
{
    const TestFiles files;
    TestGraphics::Install(files);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSide, kSpriteSide);
    if (!texture)
        return state.SkipWithError(SDL_GetError());

    SDL_UpdateTexture(texture, nullptr, MakeSpritePixels().data(), kSpriteSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const std::vector<Vect2> corners = ScatterSprites();
    const auto drawFrame = [&] {
        SDL_RenderClear(renderer);
        for (const Vect2 corner : corners)
        {
            const SDL_FRect place{corner.x, corner.y, kSpriteSide, kSpriteSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &place);
        }
        SDL_RenderFlush(renderer);
        Gpu::Finish();
    };

    drawFrame();
    for (auto _ : state)
        drawFrame();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void TextPage(benchmark::State& state)
{
    const TestFiles files;
    const TestGraphics graphics(files);
    sBlockFont{}.Write(files);
    BitmapFontManager::Instance().LoadFont("blocks");
    const TextLayoutParams params{.box = {kWidth, kHeight}, .wrap = WrapMode::Words, .font = "blocks"_hash, .size = 20};
    std::wstring text;
    while (text.size() < 2000)
        text += L"the quick brown fox ";

    for (auto _ : state)
    {
        BeginFlatFrame();
        GetTextRenderer().DrawText(params, {}, text);
        Gpu::Finish();
    }
    state.counters["draw_calls"] = FGraphics::GetDrawCallCount();
}

// A software renderer draws on threads of its own, so these count the whole process's time.
BENCHMARK(Sprites)->Name("rendering/sprites")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesThroughSdl)->Name("rendering/sprites-sdl")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TextPage)->Name("rendering/text")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
