#pragma once

#include "rendering/device/VertexFormats.h"
#include "resources/BitmapFont.h"

#include <vector>

/// Collects the quads of one text and draws them, in one call unless there are very many.
class GlyphQuads
{
public:
    static constexpr std::size_t kQuadsPerDraw = 4096;

    GlyphQuads();

    /// The glyph font may be null.
    void Begin(const BitmapFont& newFont, const BitmapFont* newGlyphFont);
    /// `source` is one of those two fonts. The quad hangs from its top left corner.
    void EmitGlyphQuad(const BitmapFont& source, const BitmapFont::Glyph& glyph, Vect2 topLeft, Vect2 size,
                       Colour32 colour);
    /// Draws what is left, and gives the vertices drawn since `Begin`.
    int End();

private:
    void Submit();

    const BitmapFont* font = nullptr;
    const BitmapFont* glyphFont = nullptr;
    std::vector<FGraphics::sTexturedVertex> vertices;
    int drawn = 0;
};
