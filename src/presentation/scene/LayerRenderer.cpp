#include "presentation/scene/LayerRenderer.h"

#include "presentation/scene/PacketDrawing.h"
#include "presentation/scene/RenderContext.h"
#include "presentation/view/EffectPackets.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Matrices.h"
#include "sim/core/LevelScenery.h"

#include <cmath>

namespace Rendering
{
namespace
{

using namespace FGraphics;

constexpr std::int32_t kRearmostBackground = -2;
constexpr float kNoParallax = 1e-6f;
/// Tiles are read ahead this far on every side of a camera at rest, or this far along the way of one that moves.
constexpr float kRestingMargin = 512.0f;
constexpr float kLookAhead = 1024.0f;
constexpr int kSoonPriority = 0;
constexpr int kVisiblePriority = 1;

Matrix4 ScaleAndMove(Vect2 scale, Vect2 offset)
{
    return Matrix4::From2D(Matrix23::FromAxes({scale.x, 0.0f}, {0.0f, scale.y}, offset));
}

Matrix4 WorldMatrixOf(const sTileBatch& batch, const sLayerTransform& transform)
{
    return ScaleAndMove(transform.scale, transform.ToWorld(batch.position));
}

/// Sets the draw depth and the global tint.
void ApplyDepthAndTint(const sRenderContext& context, const sPlacedLayer& placed)
{
    SetCurrentDepth(placed.depth);
    ApplyTint(context, Sim::DrawLayer::Level, placed.layer.id);
    ApplyLayerPegTint(context, placed.layer.id);
}

/// Draws runs that follow each other in the buffer with one call.
class cRunJoiner
{
public:
    void Add(Sim::sVertexRun run)
    {
        if (run.count > 0 && run.first != pending.first + pending.count)
        {
            Draw();
            pending.first = run.first;
        }
        pending.count += run.count;
    }

    void Draw()
    {
        if (pending.count > 0)
            DrawWithDirectEffect(pending.count, pending.first);
        pending = {};
    }

private:
    Sim::sVertexRun pending;
};

AABB AreaToReadAhead(const sRenderContext& context)
{
    const Sim::sViewRect& scene = context.frame.sceneRect;
    const Vect2 lead = scene.origin - context.camera.origin;
    if (!lead.DiffersFrom({}))
        return scene.Bounds().Grown(kRestingMargin);
    AABB area = scene.Bounds();
    area.Extend(area.Translated(lead.Normalized() * kLookAhead));
    return area;
}

void DrawLayerEffects(const sRenderContext& context, const sPlacedLayer& placed, bool before)
{
    const float scale = placed.transform.scale.x;
    const cScopedMatrix world(MatrixStack::World, ScaleAndMove({scale, scale}, placed.transform.offset));
    for (const Replay::cRenderableObjectPacket* effect : context.frame.layerEffects)
        if (effect->depth == placed.layer.id && effect->As<Replay::sFXReplayPacket>()->behind == before)
            DrawRenderPacket(context, *effect);
}

} // namespace

LayerFilter FilterOf(const Sim::sLevelLayer& layer)
{
    if (layer.id <= 0)
        return layer.id < kRearmostBackground ? LayerFilter::BGPlatforms : LayerFilter::BG;
    if (std::abs(layer.parallax) < kNoParallax)
        return LayerFilter::FG;
    return layer.parallax < 0.0f ? LayerFilter::FGParallax : LayerFilter::None;
}

void cLayerRenderer::DrawLayerPrepass(const sRenderContext& context, const sPlacedLayer& placed)
{
    ApplyDepthAndTint(context, placed);
    if (placed.layer.kind >= Sim::LayerKind::Multiply || GetGlobalTint().a < 1.0f)
        return;
    cTilePasses::SetTileDepth();
    SetVertexBuffer(buffers.tiles);
    for (const sTileBatch& batch : Cull(context, placed, context.camera.Bounds()))
    {
        const cScopedMatrix world(MatrixStack::World, WorldMatrixOf(batch, placed.transform));
        cRunJoiner runs;
        for (const Sim::sTile* tile : batch.tiles)
            runs.Add(tile->range.prepass);
        runs.Draw();
    }
}

void cLayerRenderer::DrawLayer(const sRenderContext& context, const sPlacedLayer& placed)
{
    ApplyDepthAndTint(context, placed);
    if (!(GetGlobalTint().a > 0.0f))
        return;
    RequestTileBins(context, placed);
    PushPalettes(context, placed.layer);
    DrawLayerEffects(context, placed, true);
    DrawTiles(context, placed);
    DrawLayerEffects(context, placed, false);
    passes.PopTileTextures();
}

void cLayerRenderer::RequestVisibleTiles(const sRenderContext& context, const sPlacedLayer& placed)
{
    for (const sTileBatch& batch : Cull(context, placed, context.camera.Bounds()))
        for (const Sim::sTile* tile : batch.tiles)
            tileBins.QueueTile(batch.chunk->layerNumber, buffers.scenery.bins[tile->bin], kVisiblePriority);
}

std::span<const sTileBatch> cLayerRenderer::Cull(const sRenderContext& context, const sPlacedLayer& placed,
                                                 const AABB& worldArea)
{
    return culler.CullChunks(placed.layer, context.frame.scenery, placed.transform.ToLayer(worldArea));
}

/// Those in view are asked for as they are drawn.
void cLayerRenderer::RequestTileBins(const sRenderContext& context, const sPlacedLayer& placed)
{
    const AABB view = placed.transform.ToLayer(context.camera.Bounds());
    for (const sTileBatch& batch : Cull(context, placed, AreaToReadAhead(context)))
        for (const Sim::sTile* tile : batch.tiles)
            if (!view.Intersects(batch.BoundsOf(*tile)))
                tileBins.QueueTile(batch.chunk->layerNumber, buffers.scenery.bins[tile->bin], kSoonPriority);
}

/// A palette that the level has put in force replaces that of every layer that has one.
void cLayerRenderer::PushPalettes(const sRenderContext& context, const Sim::sLevelLayer& layer)
{
    const cHashedString inForce = context.frame.paletteOverride;
    const cHashedString name = layer.palette && inForce ? inForce : layer.palette;
    passes.PushTileTextures(buffers.scenery.FindPaletteTexture(name, Sim::PaletteKind::Lit),
                            buffers.scenery.FindPaletteTexture(name, Sim::PaletteKind::Dark));
}

void cLayerRenderer::DrawTiles(const sRenderContext& context, const sPlacedLayer& placed)
{
    const std::span<const sTileBatch> batches = Cull(context, placed, context.camera.Bounds());
    if (batches.empty() || buffers.tiles == kNoVertexBuffer)
        return;
    passes.BeginLevelTiles(static_cast<BlendMode>(placed.layer.kind));
    SetVertexBuffer(buffers.tiles);
    for (const sTileBatch& batch : batches)
    {
        const cScopedMatrix world(MatrixStack::World, WorldMatrixOf(batch, placed.transform));
        cRunJoiner runs;
        const Sim::sTile* previous = nullptr;
        for (const Sim::sTile* tile : batch.tiles)
        {
            if (!previous || previous->bin != tile->bin)
            {
                runs.Draw();
                tileBins.BindTile(batch.chunk->layerNumber, buffers.scenery.bins[tile->bin], kVisiblePriority);
            }
            runs.Add(tile->range.main);
            previous = tile;
        }
        runs.Draw();
    }
    cTilePasses::EndLevelTiles();
}

} // namespace Rendering
