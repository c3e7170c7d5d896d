#pragma once

namespace Replay
{
class cRenderableObjectPacket;
}

namespace Rendering
{

struct sRenderContext;

/// Draws an item, a shadow, the splats or an effect at the current depth.
void DrawRenderPacket(const sRenderContext& context, const Replay::cRenderableObjectPacket& packet);

} // namespace Rendering
