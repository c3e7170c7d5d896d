#include "fx/FXSpriteBatch.h"

#include "fx/FXMath.h"
#include "rendering/device/Effect.h"
#include "rendering/device/PostEffects.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/VirtualTexture.h"
#include "util/Math.h"

namespace FX
{

void SetBlendMode(BlendMode mode)
{
    if (mode == BlendMode::Alpha)
        FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    else if (mode == BlendMode::Additive)
        FGraphics::SetBlendMode(FGraphics::BlendMode::Additive);
    else if (mode == BlendMode::Multiply)
        FGraphics::SetBlendMode(FGraphics::BlendMode::Multiply);
}

void ApplyDrawState(const sDrawState& state)
{
    SetBlendMode(state.blend);
    if (state.shader == FGraphics::EffectKind::Erosion)
        FGraphics::GetEffect(state.shader)->SetFloat("Erosion"_hash, state.erosion);
}

void DrawTexturedQuad(const SpriteQuad& quad, const Rendering::SubTexture& image, const sDrawState& state)
{
    ApplyDrawState(state);
    FGraphics::BindImage(image);
    FGraphics::DrawQuad(state.shader, state.technique, quad);
}

void FXSpriteBatch::AddSprite(const SpriteQuad& quad, const Rendering::SubTexture& image, const sDrawState& state)
{
    if (&image != pendingImage || state != pendingState)
    {
        Flush();
        pendingImage = &image;
        pendingState = state;
    }
    quads.push_back(quad);
}

void FXSpriteBatch::AddLine(Vect3 from, Vect3 to, Colour32 colour)
{
    lines.push_back({Flatten(to), Flatten(from), colour});
}

void FXSpriteBatch::AddBox(const AABB& box, const Matrix4& transform, Colour32 colour)
{
    const Vect2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}, box.min};
    for (std::size_t i = 1; i < std::size(corners); ++i)
        AddLine(transform.TransformPoint(InPlane(corners[i - 1])), transform.TransformPoint(InPlane(corners[i])),
                colour);
}

void FXSpriteBatch::AddCircle(float radius, const Matrix4& transform, Colour32 colour)
{
    constexpr float kSegmentsPerUnit = 0.2f;
    const int segments = ToCount(radius * Math::kTwoPi * kSegmentsPerUnit, 3, 4096);
    const auto pointAt = [&](int index) {
        return transform.TransformPoint(
            InPlane(Vect2::FromAngle(Math::kTwoPi * float(index) / float(segments)) * radius));
    };
    for (int index = 0; index < segments; ++index)
        AddLine(pointAt(index), pointAt(index + 1), colour);
}

void FXSpriteBatch::Flush()
{
    if (!quads.empty())
        DrawPendingQuads();
    if (!lines.empty())
        FGraphics::DrawLines(lines);
    Reset();
}

void FXSpriteBatch::Reset()
{
    quads.clear();
    lines.clear();
    pendingImage = nullptr;
}

void FXSpriteBatch::DrawPendingQuads() const
{
    if (pendingState.blend == BlendMode::Erosion)
        return FGraphics::QueueDisplacementSprites(pendingState.erosion, *pendingImage->texture, quads);
    ApplyDrawState(pendingState);
    FGraphics::BindImage(*pendingImage);
    FGraphics::DrawQuads(pendingState.shader, pendingState.technique, quads);
}

} // namespace FX
