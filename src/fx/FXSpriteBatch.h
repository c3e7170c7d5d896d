#pragma once

#include "rendering/device/Drawing.h"
#include "util/AABB.h"
#include "util/Matrix4.h"

#include <cstdint>
#include <vector>

namespace FX
{

enum class BlendMode : std::uint32_t
{
    Alpha = 0,
    Additive = 1,
    Erosion = 2, ///< Shows nothing itself: it bends the finished picture, by its erosion value.
    Multiply = 3,
};

/// All that quads must share, besides their image, to be drawn together.
struct sDrawState
{
    bool operator==(const sDrawState&) const = default;

    FGraphics::EffectKind shader = FGraphics::EffectKind::Default;
    int technique = 0;
    BlendMode blend = BlendMode::Alpha;
    float erosion = 0.0f;
};

/// `Erosion` and unknown values change nothing.
void SetBlendMode(BlendMode mode);
/// Sets the blend mode, and the erosion value of the shader that has one.
void ApplyDrawState(const sDrawState& state);
/// Draws at once, ahead of whatever waits in a batch.
void DrawTexturedQuad(const SpriteQuad& quad, const Rendering::SubTexture& image, const sDrawState& state);

/// Gathers runs of like quads, and debug lines. Whoever draws an effect flushes it afterwards.
class FXSpriteBatch
{
public:
    void AddSprite(const SpriteQuad& quad, const Rendering::SubTexture& image, const sDrawState& state);

    void AddLine(Vect3 from, Vect3 to, Colour32 colour);
    void AddBox(const AABB& box, const Matrix4& transform, Colour32 colour);
    void AddCircle(float radius, const Matrix4& transform, Colour32 colour);

    void Flush();
    void Reset();

private:
    void DrawPendingQuads() const;

    sDrawState pendingState;
    const Rendering::SubTexture* pendingImage = nullptr;
    std::vector<SpriteQuad> quads;
    std::vector<FGraphics::sLine> lines;
};

} // namespace FX
