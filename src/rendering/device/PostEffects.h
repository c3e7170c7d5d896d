#pragma once

#include "rendering/device/VertexBuffer.h"
#include "util/Vect2.h"

#include <cstdint>
#include <span>

class HWTexture;
struct SpriteQuad;

namespace Rendering
{
struct VirtualTexture;
}

/// The passes that work on the picture drawn so far: bloom, radial blur and displacement.
namespace FGraphics
{

struct sGaussianBlur
{
    float multiplier = 1.0f;
    float deviation = 1.0f;
};

/// For every `ProcessBloom` from now on.
void SetBloomBlur(sGaussianBlur blur);
/// Shrinks and blurs the texture into `Target::BloomA`, which it returns. Leaves the blend mode opaque.
HWTexture* ProcessBloom(HWTexture* source);
/// Draws the diffuse target, with its bloom if that is on, to the viewport, and switches the depth test off.
void ComposeFrame();

struct sRadialBlur
{
    Vect2 centre; ///< 0..1 from the top left.
    float amount = 0.0f;
    float lerpMultiplier = 10.0f;
    bool overridden = false; ///< For debugging: holds the centre and the amount as they are.
};

sRadialBlur& GetRadialBlur();
void DrawRadialBlur(Vect2 centre, float amount);

/// Both keep their triangles, at the current depth, until `DrawDisplacements`. The texture's red and green say how far
/// each pixel of the picture moves.
void QueueDisplacementDraw(float refraction, const Rendering::VirtualTexture& texture, VertexBufferHandle buffer,
                           std::uint32_t vertexCount, std::uint32_t firstVertex);
void QueueDisplacementSprites(float refraction, const Rendering::VirtualTexture& texture,
                              std::span<const SpriteQuad> quads);
void DrawDisplacements();

} // namespace FGraphics
