#pragma once

#include "rendering/device/PostEffects.h"
#include "sim/core/GameItemState.h"
#include "util/Colour.h"

#include <cstdint>

namespace Rendering
{

struct sRenderContext;

/// How much of a layer goes into the bloom target.
struct sTileBloom
{
    float share = 0.0f;
    float ceiling = 1.0f;
    float threshold = 0.0f;
    float litShare = 0.0f; ///< Added to `share` where light falls.
};

/// The values of one frame that PEG effects can change.
struct sSceneSettings
{
    FGraphics::sGaussianBlur bloomBlur;
    float fogClearRed = 0.0f; ///< How much is seen of what nobody looks at.
    float fogClearBlue = 0.5f;
    float radialBlurAmount = 0.0f;
    Vect2 radialBlurCentre; ///< In the world.
    sTileBloom tileBloom;
};

void ApplySceneProperties(const sRenderContext& context, sSceneSettings& settings);

/// Sets the global tint and the tiles' bloom for an item list or, with `Level`, for one layer.
void ApplyTint(const sRenderContext& context, Sim::DrawLayer kind, std::int32_t layerId = 0);
/// Lets the PEG effects that play on a layer replace the global tint.
void ApplyLayerPegTint(const sRenderContext& context, std::int32_t layerId);
void SetTileBloom(const sTileBloom& bloom);

} // namespace Rendering
