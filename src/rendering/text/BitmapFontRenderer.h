#pragma once

#include "rendering/text/GlyphQuads.h"
#include "rendering/text/TextRenderer.h"

/// Draws text from the fonts that the font manager holds. A font that is not loaded draws nothing.
class BitmapFontRenderer final : public ITextRenderer
{
public:
    void Begin(bool pushMatrices) override;
    void End(bool popMatrices) override;
    void DrawText(const TextLayoutParams& params, Vect2 position, std::wstring_view text) override;
    Vect2 MeasureText(const TextLayoutParams& params, std::wstring_view text) override;
    int DrawString(cHashedString fontId, cHashedString glyphFontId, Vect2 position, std::string_view text,
                   Colour32 textColour, Colour32 boxColour, bool keepOnScreen) override;

private:
    GlyphQuads quads;
};
