#pragma once

#include "presentation/scene/DeviceListener.h"
#include "rendering/device/PostEffects.h"
#include "rendering/device/RenderTargets.h"

#include <optional>

namespace Rendering
{

struct sLevelBuffers;
struct sRenderContext;

enum class FogMode
{
    Off,
    On,
    OnWithoutLightMap,
};

/// The quarter-size picture of what the player sees, whose red is 1 where seen. Each frame's is blended with the one
/// before and blurred, so that its edges are soft and move smoothly.
class cFogOfWar
{
public:
    /// Makes this frame's fog, under the view that is set. `buffers` may be null.
    void DrawFogOfWar(const sRenderContext& context, const sLevelBuffers* buffers);

    /// Binds the fog and the light map for the tile and actor effects.
    void SetFogOfWar(FogMode mode, float darkness) const;
    static void UnbindFogTextures();

    /// Lays a blurred copy of the picture over what is not seen.
    void BlendFogOfWar(const std::optional<FGraphics::sGaussianBlur>& blurOverride) const;

private:
    /// By now what is left of an earlier fog is less than one step of a byte.
    static constexpr int kFramesToLift = 10;

    void ForgetHistory() { hasHistory = false; }
    bool HasLifted() const { return hasHistory && framesWithoutFog >= kFramesToLift; }
    void BlendWithHistory(const sRenderContext& context);
    void Blur() const;

    FGraphics::Target current = FGraphics::Target::FogA;
    bool hasHistory = false;
    int framesWithoutFog = 0;
    FGraphics::cDeviceListener<cFogOfWar, &cFogOfWar::ForgetHistory, &cFogOfWar::ForgetHistory> listener{*this};
};

} // namespace Rendering
