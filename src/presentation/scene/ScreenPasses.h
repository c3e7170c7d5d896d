#pragma once

#include "sim/output/ViewRect.h"

namespace Rendering
{

struct sRenderContext;

/// Between the world and the reference screen, whose origin is its bottom left corner.
Vect2 WorldToScreen(const Sim::sViewRect& camera, Vect2 point);
Vect2 ScreenToWorld(const Sim::sViewRect& camera, Vect2 point);

// The passes that cover the whole picture once the scene is composed.
void DrawRadialBlurPass(const sRenderContext& context);
void DrawFullScreenOverlays(const sRenderContext& context);
void DrawFade(const sRenderContext& context);

} // namespace Rendering
