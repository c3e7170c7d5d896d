#pragma once

#include "presentation/scene/FogOfWar.h"
#include "presentation/scene/LayerRenderer.h"
#include "sim/core/GameItemState.h"

#include <array>
#include <optional>
#include <vector>

namespace Rendering
{

/// Draws the packets of an item list, each nearer than the last. `drawn` of `total` things lie behind the list.
void DrawItemList(const sRenderContext& context, Sim::DrawLayer list, std::size_t drawn, std::size_t total);

/// Unbinds the fog and ends the scene's targets. What is drawn over the composed frame neither writes nor tests depth.
void EndSceneDrawing();

/// Draws the frames of one level: its layers and the item lists between them, with light and fog.
class cScenePass
{
public:
    cScenePass(const Sim::sLevelScenery& scenery, FGraphics::TileBinManager& tileBins)
        : buffers(scenery), layerRenderer(buffers, tileBins)
    {
    }

    const sLevelBuffers& GetBuffers() const { return buffers; }

    /// The view is set already.
    void Draw(const sRenderContext& context, cFogOfWar& fog,
              const std::optional<FGraphics::sGaussianBlur>& blurOverride);
    void RequestVisibleTiles(const sRenderContext& context);

private:
    /// Gives every layer and item its number in the drawing order, from which its depth follows.
    void PlanFrame(const sRenderContext& context);
    void PlaceLayers(const sRenderContext& context, LayerFilter filter, std::size_t& drawn);
    void DrawDepthPrepass(const sRenderContext& context);
    void DrawMainPass(const sRenderContext& context);
    void DrawLayers(const sRenderContext& context, LayerFilter filter);
    void DrawItems(const sRenderContext& context, Sim::DrawLayer list) const;

    sLevelBuffers buffers;
    cLayerRenderer layerRenderer;
    std::vector<sPlacedLayer> placedLayers; ///< From back to front.
    std::array<std::size_t, 3> drawnBeforeList{};
    std::size_t total = 0;
};

} // namespace Rendering
