#include "rendering/device/PostEffects.h"

#include "rendering/device/Device.h"
#include "rendering/device/Effect.h"
#include "resources/VirtualTexture.h"

namespace FGraphics
{
namespace
{

/// Puts a copy of the picture on stage 0, for a pass that blends over the picture itself.
bool BindPictureCopy(Target scratch)
{
    HWTexture* copy = GetTarget(scratch);
    SetBlendMode(BlendMode::Alpha);
    CopyPictureToTexture(copy);
    SetTextureStage(copy, 0);
    SetSamplerState(0, kLinearClamp);
    SetTextureStage(GetTarget(Target::Depth), 1);
    return copy != nullptr;
}

/// The scale and the offset that take a pixel of the bound target to its place in the copy of the picture.
Vector4 PixelToPicture()
{
    const sPixelRect area = GetPictureRect();
    const Vect2 size{float(area.width), float(area.height)};
    return {1.0f / size.x, 1.0f / size.y, -float(area.left) / size.x, -float(area.top) / size.y};
}

void DrawDisplacement(Rendering::Effect& effect, const sDisplacementDraw& draw)
{
    SetTextureStage(draw.texture, 2);
    effect.SetFloat("Depth"_hash, draw.depth);
    effect.SetFloat("Refraction"_hash, draw.refraction);
    if (draw.buffer)
        return DrawFromBuffer({&effect}, FindVertexBuffer(*draw.buffer), draw.vertexCount, draw.firstVertex);

    const auto sprites = std::span(Device().post.displacementSprites).subspan(draw.firstVertex, draw.vertexCount);
    DrawFromMemory({&effect}, VertexFormat::Displacement, std::as_bytes(sprites));
}

} // namespace

sRadialBlur& GetRadialBlur()
{
    return Device().post.radialBlur;
}

void DrawRadialBlur(Vect2 centre, float amount)
{
    sRadialBlur& blur = GetRadialBlur();
    if (!blur.overridden)
    {
        blur.centre = centre;
        blur.amount = amount;
    }
    if (!BindPictureCopy(Target::Bloom))
        return;

    Rendering::Effect& effect = GetFullscreenEffects();
    effect.SetVector("Center"_hash, {blur.centre.x, blur.centre.y});
    effect.SetFloat("BlurAmount"_hash, blur.amount);
    effect.SetFloat("BlurVectorLerpMultiplier"_hash, blur.lerpMultiplier);
    DrawFullScreenQuad(effect, "RadialBlur"_hash);
}

void QueueDisplacementDraw(float refraction, const Rendering::VirtualTexture& texture, VertexBufferHandle buffer,
                           std::uint32_t vertexCount, std::uint32_t firstVertex)
{
    Device().post.displacements.push_back(
        {refraction, texture.texture.get(), buffer, vertexCount, firstVertex, GetCurrentDepth()});
}

void QueueDisplacementSprites(float refraction, const Rendering::VirtualTexture& texture,
                              std::span<const SpriteQuad> quads)
{
    sPostEffects& post = Device().post;
    const float depth = GetCurrentDepth();
    post.displacements.push_back({refraction, texture.texture.get(), std::nullopt,
                                  std::uint32_t(quads.size() * kQuadCornerOrder.size()),
                                  std::uint32_t(post.displacementSprites.size()), depth});
    for (const SpriteQuad& quad : quads)
    {
        for (const int index : kQuadCornerOrder)
        {
            const SpriteQuad::sCorner& corner = quad.corners[index];
            post.displacementSprites.push_back(
                {{corner.position.x, corner.position.y, depth}, corner.colour.multiply.ToBytes(), corner.uv});
        }
    }
}

void DrawDisplacements()
{
    sPostEffects& post = Device().post;
    if (post.displacements.empty())
        return;

    if (BindPictureCopy(Target::Diffuse))
    {
        Rendering::Effect& effect = *Device().effects.displacement.effect;
        effect.SetVector("sDimMAdd"_hash, PixelToPicture());
        for (const sDisplacementDraw& draw : post.displacements)
            DrawDisplacement(effect, draw);
    }

    post.displacements.clear();
    post.displacementSprites.clear();
    SetDepthWrite(false);
    SetDepthFunction(DepthFunction::Always);
}

} // namespace FGraphics
