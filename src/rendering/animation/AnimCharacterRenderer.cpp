#include "rendering/animation/AnimCharacterRenderer.h"

#include "animation/RefAnim.h"
#include "animation/SpriteAnim.h"
#include "rendering/device/ActorShading.h"
#include "rendering/device/RenderState.h"
#include "resources/VirtualTexture.h"

namespace Animation
{
namespace
{

constexpr int kLitPaletteStage = 1;
constexpr int kDarkPaletteStage = 2;

FGraphics::Vector4 ToVector(const Colour& colour)
{
    return {colour.r, colour.g, colour.b, colour.a};
}

void BindPalette(const Rendering::VirtualTexture* palette, int stage)
{
    FGraphics::SetTextureStage(palette ? palette->texture.get() : nullptr, stage);
}

void SetSingleCoverage(bool on)
{
    FGraphics::SetDepthWrite(on);
    FGraphics::SetDepthTest(on);
    FGraphics::SetDepthFunction(FGraphics::DepthFunction::Less);
    FGraphics::SetAlphaTest(on);
}

void Perform(const sRecordedDraw& draw)
{
    if (draw.begin)
        ApplyAnimMaterial(*draw.begin);
    else if (draw.end)
        RestoreAnimMaterial(*draw.end);
    else
        FGraphics::DrawTransformedQuad(draw.colour, *draw.image, draw.corners, draw.bloom, draw.toWhite);
}

} // namespace

void ApplyAnimMaterial(const sAnimMaterial& material)
{
    FGraphics::FlushBatch();
    BindPalette(material.litPalette, kLitPaletteStage);
    BindPalette(material.darkPalette, kDarkPaletteStage);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    if (material.technique == ActorTechnique::Shadow)
        SetSingleCoverage(true);
    FGraphics::PushActorShading({material.unlitOpacity, static_cast<int>(material.technique),
                                 ToVector(material.shadingColour), ToVector(material.tint),
                                 ToVector(material.bloomColour)});
}

void RestoreAnimMaterial(const sAnimMaterial& material)
{
    FGraphics::PopActorShading();
    // This leaves the depth test off for the rest of the scene, which is drawn from back to front.
    if (material.technique == ActorTechnique::Shadow)
        SetSingleCoverage(false);
    FGraphics::FlushBatch();
    BindPalette(nullptr, kDarkPaletteStage);
}

void cAnimCharacterRenderer::Draw(const cAnimation& animation, const sAnimParams& params)
{
    BeginMaterial();
    animation.Evaluate(params, *this);
    EndMaterial();
}

void cAnimCharacterRenderer::DrawRecorded(const sColourTransform* colour, Vect2 offset) const
{
    for (sRecordedDraw draw : recorded)
    {
        for (Vect2& corner : draw.corners)
            corner += offset;
        if (colour)
            draw.colour = *colour;
        Perform(draw);
    }
}

bool cAnimCharacterRenderer::VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell)
{
    if (const Rendering::SubTexture* image = sprite.GetImage(cell))
        Submit({nullptr, nullptr, cell.GetQuad(params.transform), image, params.colour, params.bloom, params.toWhite});
    return true;
}

bool cAnimCharacterRenderer::AcceptLayer(const cAnimation& animation, const sAnimLayer& layer)
{
    if (animation.GetNameHash() != kDefaultRootNode)
        return true;
    if (const std::size_t entry = EntryOf(layer.material); entry != currentEntry)
    {
        EndMaterial();
        currentEntry = entry;
        BeginMaterial();
    }
    return !layer.tag || layer.tag == materials[currentEntry].layerTag;
}

void cAnimCharacterRenderer::Submit(const sRecordedDraw& draw)
{
    if (recording)
        recorded.push_back(draw);
    else
        Perform(draw);
}

} // namespace Animation
