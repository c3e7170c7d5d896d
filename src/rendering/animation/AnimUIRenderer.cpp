#include "rendering/animation/AnimUIRenderer.h"

#include "animation/SpriteAnim.h"
#include "rendering/device/ActorShading.h"
#include "rendering/device/Drawing.h"
#include "rendering/device/RenderState.h"

namespace Animation
{

bool cAnimUIRenderer::BeginAnimation(const sAnimParams&, float, const cAnimation&)
{
    FGraphics::PushActorShading({});
    return true;
}

bool cAnimUIRenderer::EndAnimation(const sAnimParams&, const cAnimation&)
{
    FGraphics::PopActorShading();
    return true;
}

bool cAnimUIRenderer::VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell)
{
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    if (const Rendering::SubTexture* image = sprite.GetImage(cell))
        FGraphics::DrawTransformedQuad(params.colour, *image, cell.GetQuad(params.transform), params.bloom,
                                       params.toWhite);
    return true;
}

} // namespace Animation
