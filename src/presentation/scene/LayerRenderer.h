#pragma once

#include "presentation/scene/LayerCulling.h"
#include "presentation/scene/LevelBuffers.h"
#include "presentation/scene/TileBinManager.h"
#include "presentation/scene/TilePasses.h"
#include "presentation/view/LayerTransform.h"

namespace Rendering
{

struct sRenderContext;

/// The passes in which layers are drawn, from back to front.
enum class LayerFilter
{
    BGPlatforms, ///< Behind all items.
    BG,          ///< Between the back and the middle items.
    FG,          ///< In front of those, and fixed to the world.
    FGParallax,  ///< In front of the vision cones too.
    None,        ///< In front, yet far away: never drawn.
};

LayerFilter FilterOf(const Sim::sLevelLayer& layer);

/// A layer as one frame shows it.
struct sPlacedLayer
{
    const Sim::sLevelLayer& layer;
    sLayerTransform transform;
    float depth = 0.0f;
};

/// Draws the layers of one level, and streams their tiles.
class cLayerRenderer
{
public:
    cLayerRenderer(const sLevelBuffers& buffers, FGraphics::TileBinManager& tileBins)
        : buffers(buffers), tileBins(tileBins)
    {
    }

    /// Writes the depth of the layer's opaque parts, so that nothing behind them is shaded.
    void DrawLayerPrepass(const sRenderContext& context, const sPlacedLayer& placed);
    void DrawLayer(const sRenderContext& context, const sPlacedLayer& placed);
    /// Asks for the tiles in view without drawing them.
    void RequestVisibleTiles(const sRenderContext& context, const sPlacedLayer& placed);

private:
    std::span<const sTileBatch> Cull(const sRenderContext& context, const sPlacedLayer& placed, const AABB& worldArea);
    void RequestTileBins(const sRenderContext& context, const sPlacedLayer& placed);
    void PushPalettes(const sRenderContext& context, const Sim::sLevelLayer& layer);
    void DrawTiles(const sRenderContext& context, const sPlacedLayer& placed);

    const sLevelBuffers& buffers;
    FGraphics::TileBinManager& tileBins;
    FGraphics::cTilePasses passes;
    cLayerCuller culler;
};

} // namespace Rendering
