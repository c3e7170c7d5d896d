#pragma once

namespace Rendering
{

struct sLevelBuffers;
struct sRenderContext;

/// Adds up, in the light map, the ambient level, the lamps' lit areas and the static lights' pools.
void DrawLightMap(const sRenderContext& context, const sLevelBuffers& buffers);

/// The decorative lights, into the scene at the current depth.
void DrawImageMeshes(const sRenderContext& context);
/// The vision cones, likewise.
void DrawGlowMesh(const sRenderContext& context);

} // namespace Rendering
