#pragma once

#include "rendering/device/DirectDraw.h"
#include "rendering/device/VertexFormats.h"

/// Triangles wait in a batch until something changes that they depend on, so a run of like sprites is one draw call.
namespace FGraphics
{

/// Chooses what the following triangles are drawn with. A kind that has no effect changes nothing.
void SetEffect(EffectKind kind, VertexFormat batchKind, int technique);
void FlushBatch();

/// The z of every batched vertex: 0 is nearest and 1 farthest.
void SetCurrentDepth(float depth);
float GetCurrentDepth();

/// Goes into the vertices that are batched from now on.
void SetGlobalTint(const Colour& tint);
const Colour& GetGlobalTint();

} // namespace FGraphics
