#include "fx/AnimFXRenderer.h"

#include "animation/SpriteAnim.h"
#include "fx/FXMath.h"
#include "fx/FXSpriteBatch.h"

namespace Animation
{

bool cAnimFXRenderer::VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell)
{
    using FX::InPlane;
    const Rendering::SubTexture* image = sprite.GetImage(cell);
    if (!image)
        return true;
    const auto [bottomLeft, topLeft, topRight, bottomRight] = cell.GetQuad(params.transform);
    const SpriteQuad quad = FGraphics::BuildQuad(
        params.colour, {InPlane(topLeft), InPlane(topRight), InPlane(bottomRight), InPlane(bottomLeft)}, {},
        {1.0f, 1.0f}, {params.bloom, params.toWhite});
    FX::DrawTexturedQuad(quad, *image, {.technique = technique});
    return true;
}

} // namespace Animation
