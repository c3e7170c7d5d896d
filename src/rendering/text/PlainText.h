#pragma once

#include "util/Colour.h"
#include "util/Vect2.h"

#include <string_view>

class BitmapFont;
class GlyphQuads;

/// Byte strings at the font's own size, for debugging: tabs, line ends and "|RRGGBBAA", but no wrapping.
namespace PlainText
{

Vect2 MeasureString(const BitmapFont& font, std::string_view text);

/// Moves a box that hangs from the position inside the margins of the reference screen; its left and top win.
Vect2 KeepOnScreen(Vect2 position, Vect2 size);

/// Only a font that has a solid glyph for it has a background.
void DrawBackground(const BitmapFont& font, Vect2 position, Vect2 size, Colour32 colour, GlyphQuads& quads);
void DrawGlyphs(const BitmapFont& font, Vect2 position, std::string_view text, Colour32 colour, GlyphQuads& quads);

} // namespace PlainText
