#pragma once

#include "rendering/text/TextRenderer.h"
#include "util/AABB.h"

#include <string>
#include <string_view>

class BitmapFont;
class GlyphQuads;

/// Breaks one wide text into lines and places its glyphs.
class TextLayout
{
public:
    /// The glyph font, which may be null, has the pictures of keys and buttons.
    TextLayout(const TextLayoutParams& params, const BitmapFont& font, const BitmapFont* glyphFont,
               std::wstring_view text);

    /// The box round all the glyphs, aligned top left.
    AABB MeasureParagraph(Vect2 position);
    void LayoutParagraph(Vect2 position, GlyphQuads& quads);

private:
    struct TextLineCursor
    {
        Vect2 origin;
        std::size_t position = 0; ///< In the text.
        std::size_t limit = 0;
        float pen = 0.0f;
        float lineOffset = 0.0f; ///< Downwards.
        bool cut = false;        ///< A glyph did not fit an unwrapped line, so the rest of it is left out.
        wchar_t previous = 0;
        AABB box;
        GlyphQuads* quads = nullptr; ///< Null only measures.
    };

    /// A copy to try something out on, which draws nothing.
    static TextLineCursor Trial(TextLineCursor line);

    float GetVerticalOffset(Vect2 position);
    Vect2 KeepOnScreen(Vect2 position);
    float GetLineStart(const TextLineCursor& line);
    bool IsOnPage(int lineIndex) const;

    bool LayoutLine(TextLineCursor& line);
    bool TakeWhitespace(TextLineCursor& line);
    bool LayoutWord(TextLineCursor& line);
    bool PlaceWord(TextLineCursor& line);
    bool PlaceGlyphs(TextLineCursor& line, std::wstring_view codes, Colour32 colour) const;
    bool PlaceGlyph(TextLineCursor& line, wchar_t code, Colour32 colour) const;
    bool Fits(const TextLineCursor& line, float advance, float top, float height) const;
    wchar_t Peek(const TextLineCursor& line) const { return line.position < line.limit ? text[line.position] : 0; }

    TextLayoutParams params;
    const BitmapFont& font;
    const BitmapFont* glyphFont;
    std::wstring_view text;
    float lineStep;
    std::wstring escapeGlyphs;
};
