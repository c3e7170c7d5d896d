#include "presentation/scene/Renderer.h"

#include "fx/FXInstanceStateRegistry.h"
#include "fx/FXRenderContext.h"
#include "fx/FXSpriteBatch.h"
#include "fx/particles/ParticleSystem.h"
#include "presentation/scene/RenderContext.h"
#include "presentation/scene/ScenePass.h"
#include "presentation/scene/ScreenPasses.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "rendering/text/TextRenderer.h"
#include "sim/core/LevelData.h"
#include "util/Units.h"

#include <utility>

namespace Rendering
{
namespace
{

using namespace FGraphics;

constexpr std::size_t kDepthStepsWithoutLevel = 32768;
constexpr Vect2 kDebugTextPosition{0.0f, 200.0f};
constexpr Colour32 kDebugTextBox{0, 0, 0, 127};

bool ShowsLevel(const Replay::sReplayPacket& packet)
{
    return packet.level && packet.cameraRect.size.x != 0.0f && packet.cameraRect.size.y != 0.0f;
}

} // namespace

struct cRenderer::sState
{
    /// A level's geometry reaches the GPU here, on the main thread, when it is first needed.
    cScenePass& SceneOf(const Sim::LevelData& level)
    {
        if (scene && &scene->GetBuffers().scenery != level.scenery.get())
            ForgetLevel();
        return scene ? *scene : scene.emplace(*level.scenery, tileBins);
    }

    void ForgetLevel()
    {
        tileBins.Clear();
        scene.reset();
        lastPlacedTexts.clear();
    }

    TileBinManager tileBins;
    cFogOfWar fog;
    FX::FXSpriteBatch effectBatch;
    cMissingArtLog missing;
    std::vector<FX::sPlacedText> placedTexts;
    std::vector<FX::sPlacedText> lastPlacedTexts;
    std::vector<AABB> coveredAreas;
    std::optional<cScenePass> scene;
};

cRenderer::cRenderer() : state(std::make_unique<sState>()) {}

cRenderer::~cRenderer() = default;

void cRenderer::Render(float dt, const Replay::sReplayPacket* packet)
{
    if (IsDeviceLost())
        return;
    const bool hasScene = packet && packet->hasContent;
    BeginFrame();
    state->tileBins.Update();
    if (hasScene)
    {
        ParticleSystem::Instance().EndFrame();
        RenderScene(*packet);
    }
    AfterScene(dt, hasScene ? packet : nullptr);
    FlushBatch();
    UnbindAllTextures();
    EndFrame();
    FX::FXInstanceStateRegistry::Instance().EndFrame();
    if (showFrameRate)
        UpdateFrameRate();
}

bool cRenderer::PreloadTiles(const Replay::sReplayPacket& packet)
{
    if (!ShowsLevel(packet))
        return false;
    state->SceneOf(*packet.level).RequestVisibleTiles(MakeContext(packet));
    state->tileBins.FinishLoading();
    return true;
}

void cRenderer::ForgetLevel()
{
    state->ForgetLevel();
}

sRenderContext cRenderer::MakeContext(const Replay::sReplayPacket& packet)
{
    sRenderContext context{packet, packet.cameraRect, state->effectBatch, state->missing, glyphSource};
    context.placedTexts = &state->placedTexts;
    context.lastPlacedTexts = &state->lastPlacedTexts;
    state->coveredAreas.clear();
    if (findCoveredAreas)
        findCoveredAreas(state->coveredAreas);
    context.coveredAreas = &state->coveredAreas;
    if (ShowsLevel(packet))
        context.camera = {packet.cameraRect.origin + cameraAdjustment.offset,
                          packet.cameraRect.size * cameraAdjustment.zoom};
    ApplySceneProperties(context, context.settings);
    return context;
}

void cRenderer::RenderScene(const Replay::sReplayPacket& packet)
{
    // A hint may be drawn before the texts over items that it gives way to: it looks at the last frame's too.
    std::swap(state->placedTexts, state->lastPlacedTexts);
    state->placedTexts.clear();
    const sRenderContext context = MakeContext(packet);
    SetOrthoProjection(-kReferenceWidth / 2.0f, kReferenceHeight / 2.0f, kReferenceWidth / 2.0f,
                       -kReferenceHeight / 2.0f);
    SetViewFromRect(context.camera.origin, context.camera.size);
    SetBloomBlur(blurOverride.value_or(context.settings.bloomBlur));
    if (ShowsLevel(packet))
        state->SceneOf(*packet.level).Draw(context, state->fog, blurOverride);
    else
        DrawWithoutLevel(context);
    DrawFade(context);
    SetMatrix(MatrixStack::View, {});
}

void cRenderer::DrawWithoutLevel(const sRenderContext& context)
{
    const Replay::sReplayPacket& packet = context.frame;
    state->fog.DrawFogOfWar(context, packet.level ? &state->SceneOf(*packet.level).GetBuffers() : nullptr);
    BeginSceneTargets();
    Clear(packet.clearColour);
    BeforeItems();
    state->fog.SetFogOfWar(FogMode::OnWithoutLightMap, packet.fogValue);
    DrawItemList(context, Sim::DrawLayer::Middle, 0, kDepthStepsWithoutLevel);
    EndSceneDrawing();
    DrawDisplacements();
}

void cRenderer::DrawDebugText() const
{
    if (!debugText.empty())
        GetTextRenderer().DrawString("debugfont"_hash, {}, kDebugTextPosition, debugText, kWhite.ToBytes(),
                                     kDebugTextBox, false);
}

void cRenderer::UpdateFrameRate()
{
    ++framesInPeriod;
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - periodStart).count();
    if (seconds <= 1.0f)
        return;
    frameRate = static_cast<float>(std::exchange(framesInPeriod, 0)) / seconds;
    periodStart = now;
}

} // namespace Rendering
