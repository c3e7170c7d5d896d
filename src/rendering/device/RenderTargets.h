#pragma once

#include "rendering/device/Display.h"

class HWTexture;

/// Where draws go. Row 0 of every target is the top one, and binding a target resets the viewport to all of it.
namespace FGraphics
{

enum class Target
{
    Diffuse,
    Bloom, ///< Also the scratch copy of the full-screen passes.
    Depth,
    Overlay,
    LightMap, ///< The full-size fog texture.
    FogA,     ///< This and the rest are a quarter of the viewport's size each way.
    FogB,
    BloomA,
    BloomB,
    Count,
};

/// Null when it could not be made. A device reset makes every target anew, cleared to transparent black.
HWTexture* GetTarget(Target target);

/// These scopes nest. A texture is drawn to without a depth buffer; with a null one, draws go nowhere.
void BeginRenderToTexture(HWTexture* texture);
void EndRenderToTexture();

/// Binds and clears the diffuse target and, where the settings want them, the bloom and depth targets.
void BeginSceneTargets();
/// Unbinds them and composes the frame from them.
void EndSceneTargets();

/// Stretches a rectangle of the current colour target over all of the texture.
void CopyTargetToTexture(HWTexture* texture, const sPixelRect& source);
/// The same for the picture: the letterboxed area of the back buffer, or all of any other target.
void CopyPictureToTexture(HWTexture* texture);

} // namespace FGraphics
