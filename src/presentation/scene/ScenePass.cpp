#include "presentation/scene/ScenePass.h"

#include "presentation/scene/LightPasses.h"
#include "presentation/scene/PacketDrawing.h"
#include "presentation/scene/RenderContext.h"
#include "presentation/scene/ScreenPasses.h"
#include "rendering/device/Batches.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelScenery.h"

#include <ranges>

namespace Rendering
{
namespace
{

using namespace FGraphics;
using Sim::DrawLayer;

float DepthOf(std::size_t number, std::size_t total)
{
    return 1.0f - static_cast<float>(number) / static_cast<float>(total);
}

std::size_t IndexOf(DrawLayer list)
{
    return static_cast<std::size_t>(list);
}

} // namespace

void DrawItemList(const sRenderContext& context, DrawLayer list, std::size_t drawn, std::size_t total)
{
    ApplyTint(context, list);
    for (const Replay::cRenderableObjectPacket* packet : context.frame.layers[IndexOf(list)])
    {
        SetCurrentDepth(DepthOf(++drawn, total));
        DrawRenderPacket(context, *packet);
    }
    SetGlobalTint(kWhite);
}

void EndSceneDrawing()
{
    cFogOfWar::UnbindFogTextures();
    SetDepthWrite(false);
    SetDepthFunction(DepthFunction::Always);
    EndSceneTargets();
}

void cScenePass::Draw(const sRenderContext& context, cFogOfWar& fog, const std::optional<sGaussianBlur>& blurOverride)
{
    const Replay::sReplayPacket& frame = context.frame;
    PlanFrame(context);
    fog.DrawFogOfWar(context, &buffers);
    DrawLightMap(context, buffers);

    BeginSceneTargets();
    DrawDepthPrepass(context);
    fog.SetFogOfWar(frame.fogEnabled ? FogMode::On : FogMode::Off, frame.fogValue);
    DrawMainPass(context);
    EndSceneDrawing();

    DrawRadialBlurPass(context);
    fog.BlendFogOfWar(blurOverride);
    SetBlendMode(BlendMode::Alpha);
    DrawItems(context, DrawLayer::Front);
    DrawDisplacements();
    DrawFullScreenOverlays(context);
}

void cScenePass::RequestVisibleTiles(const sRenderContext& context)
{
    PlanFrame(context);
    for (const sPlacedLayer& placed : placedLayers)
        layerRenderer.RequestVisibleTiles(context, placed);
}

void cScenePass::PlanFrame(const sRenderContext& context)
{
    total = buffers.scenery.layers.size();
    for (const Replay::sReplayPacket::PacketList& list : context.frame.layers)
        total += list.size();

    std::size_t drawn = 0;
    const auto placeItems = [&](DrawLayer list) {
        drawnBeforeList[IndexOf(list)] = drawn;
        drawn += context.frame.layers[IndexOf(list)].size();
    };
    placedLayers.clear();
    PlaceLayers(context, LayerFilter::BGPlatforms, drawn);
    placeItems(DrawLayer::Back);
    PlaceLayers(context, LayerFilter::BG, drawn);
    placeItems(DrawLayer::Middle);
    PlaceLayers(context, LayerFilter::FG, drawn);
    PlaceLayers(context, LayerFilter::FGParallax, drawn);
    placeItems(DrawLayer::Front);
}

void cScenePass::PlaceLayers(const sRenderContext& context, LayerFilter filter, std::size_t& drawn)
{
    const Replay::sSceneryFrameData& scenery = context.frame.scenery;
    const Sim::sViewRect camera{context.camera.origin + scenery.originOffset, context.camera.size};
    for (const Sim::sLevelLayer& layer : buffers.scenery.layers)
    {
        if (FilterOf(layer) != filter)
            continue;
        const float depth = DepthOf(++drawn, total);
        if (const auto transform =
                LayerTransform(layer, context.frame.level->GetWorldSize(), camera, scenery.parallaxFactor))
            placedLayers.push_back({layer, *transform, depth});
    }
}

void cScenePass::DrawDepthPrepass(const sRenderContext& context)
{
    cTilePasses::BeginLevelTilePrepass();
    for (const sPlacedLayer& placed : placedLayers | std::views::reverse)
        layerRenderer.DrawLayerPrepass(context, placed);
}

void cScenePass::DrawMainPass(const sRenderContext& context)
{
    SetBlendMode(BlendMode::Alpha);
    DrawLayers(context, LayerFilter::BGPlatforms);
    DrawItems(context, DrawLayer::Back);
    DrawLayers(context, LayerFilter::BG);
    DrawItems(context, DrawLayer::Middle);
    DrawLayers(context, LayerFilter::FG);
    DrawImageMeshes(context);
    DrawGlowMesh(context);
    DrawLayers(context, LayerFilter::FGParallax);
}

void cScenePass::DrawLayers(const sRenderContext& context, LayerFilter filter)
{
    for (const sPlacedLayer& placed : placedLayers)
        if (FilterOf(placed.layer) == filter)
            layerRenderer.DrawLayer(context, placed);
    SetTileBloom({});
    SetGlobalTint(kWhite);
}

void cScenePass::DrawItems(const sRenderContext& context, DrawLayer list) const
{
    DrawItemList(context, list, drawnBeforeList[IndexOf(list)], total);
}

} // namespace Rendering
