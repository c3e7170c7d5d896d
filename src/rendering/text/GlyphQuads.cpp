#include "rendering/text/GlyphQuads.h"

#include "rendering/device/Device.h"
#include "resources/VirtualTexture.h"

namespace
{

constexpr std::size_t kVerticesPerDraw = GlyphQuads::kQuadsPerDraw * FGraphics::kQuadCornerOrder.size();

void BindPage(const BitmapFont* font, int stage)
{
    FGraphics::SetTextureStage(font && font->page ? font->page->texture.get() : nullptr, stage);
    FGraphics::SetSamplerState(stage, FGraphics::kLinearClamp);
}

/// From a pixel's corner to the UV of its centre.
Vect2 GlyphUV(const BitmapFont& font, Vect2 pixel)
{
    return {(pixel.x + 0.5f) / font.pageSize.x, (pixel.y + 0.5f) / font.pageSize.y};
}

} // namespace

GlyphQuads::GlyphQuads()
{
    vertices.reserve(kVerticesPerDraw);
}

void GlyphQuads::Begin(const BitmapFont& newFont, const BitmapFont* newGlyphFont)
{
    font = &newFont;
    glyphFont = newGlyphFont;
    drawn = 0;
}

void GlyphQuads::EmitGlyphQuad(const BitmapFont& source, const BitmapFont::Glyph& glyph, Vect2 topLeft, Vect2 size,
                               Colour32 colour)
{
    if (vertices.size() == kVerticesPerDraw)
        Submit();

    const Vect2 uvA = GlyphUV(source, glyph.position);
    const Vect2 uvB = GlyphUV(source, glyph.position + glyph.size);
    const Vect2 page{&source == font ? 0.0f : 1.0f, 0.0f};
    const float right = topLeft.x + size.x;
    const float bottom = topLeft.y - size.y;
    const float depth = FGraphics::GetCurrentDepth();
    const FGraphics::sTexturedVertex corners[] = {
        {{topLeft.x, bottom, depth}, colour, {uvA.x, uvB.y}, page},
        {{topLeft.x, topLeft.y, depth}, colour, uvA, page},
        {{right, topLeft.y, depth}, colour, {uvB.x, uvA.y}, page},
        {{right, bottom, depth}, colour, uvB, page},
    };
    for (const int corner : FGraphics::kQuadCornerOrder)
        vertices.push_back(corners[corner]);
}

int GlyphQuads::End()
{
    Submit();
    return drawn;
}

void GlyphQuads::Submit()
{
    if (vertices.empty())
        return;

    FGraphics::FlushBatch();
    BindPage(font, 0);
    BindPage(glyphFont, 1);
    FGraphics::DrawFromMemory({FGraphics::GetEffect(FGraphics::EffectKind::Font)}, FGraphics::VertexFormat::Text,
                              std::as_bytes(std::span(vertices)));
    drawn += int(vertices.size());
    vertices.clear();
}
