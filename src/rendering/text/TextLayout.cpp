#include "rendering/text/TextLayout.h"

#include "rendering/text/GlyphQuads.h"
#include "rendering/text/TextEscapes.h"
#include "util/Units.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr std::size_t kMostCharactersDrawn = 0x6000;
constexpr float kSpacesPerTab = 4.0f;
constexpr float kFitTolerance = 0.01f;

/// The spaces at which a line may break, whatever the locale.
bool IsWhitespace(wchar_t c)
{
    if (c <= L' ')
        return c == L' ' || (c >= L'\t' && c <= L'\r');
    return c == 0x85 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x2028 || c == 0x2029 ||
           c == 0x205F || c == 0x3000;
}

/// Rounds down. No text has more lines than characters, so that is where the count stops.
int CountLines(float lines)
{
    return lines < float(kMostCharactersDrawn) ? int(std::max(lines, 0.0f)) : int(kMostCharactersDrawn);
}

/// How far a span must move to lie within 0..extent; its low end wins.
float ShiftInto(float low, float high, float extent)
{
    return low < 0.0f ? -low : std::min(extent - high, 0.0f);
}

} // namespace

TextLayout::TextLayout(const TextLayoutParams& params, const BitmapFont& font, const BitmapFont* glyphFont,
                       std::wstring_view text)
    : params(params), font(font), glyphFont(glyphFont), text(text.substr(0, text.find(L'\0'))),
      lineStep(font.lineHeight * params.lineSpacing * (params.size / font.lineHeight))
{
}

AABB TextLayout::MeasureParagraph(Vect2 position)
{
    TextLineCursor line{.origin = position, .limit = text.size()};
    while (LayoutLine(line))
    {
        line.lineOffset += lineStep;
        line.pen = 0.0f;
        line.cut = false;
    }
    return line.box;
}

void TextLayout::LayoutParagraph(Vect2 position, GlyphQuads& quads)
{
    if (font.charWrap && params.wrap != WrapMode::None)
        params.wrap = WrapMode::Characters;

    TextLineCursor line{.limit = std::min(text.size(), kMostCharactersDrawn)};
    line.lineOffset = GetVerticalOffset(position);
    line.origin = params.keepOnScreen ? KeepOnScreen(position) : position;
    for (int index = 0; Peek(line); ++index)
    {
        const bool visible = IsOnPage(index);
        line.pen = 0.0f;
        line.cut = false;
        if (visible)
            line.pen = GetLineStart(line);
        line.quads = visible ? &quads : nullptr;
        if (!LayoutLine(line))
            return;
        line.lineOffset = visible ? line.lineOffset + lineStep : 0.0f;
    }
}

TextLayout::TextLineCursor TextLayout::Trial(TextLineCursor line)
{
    line.quads = nullptr;
    line.box = {};
    return line;
}

float TextLayout::GetVerticalOffset(Vect2 position)
{
    if (params.vertical != VerticalAlignment::Bottom && params.vertical != VerticalAlignment::Centre)
        return 0.0f;

    const AABB box = MeasureParagraph(position);
    const float spare = params.box.y - float(CountLines((box.max.y - box.min.y) / lineStep + 0.5f)) * lineStep;
    return params.vertical == VerticalAlignment::Centre ? spare * 0.5f : spare;
}

Vect2 TextLayout::KeepOnScreen(Vect2 position)
{
    const AABB box = MeasureParagraph(position);
    return position +
           Vect2{ShiftInto(box.min.x, box.max.x, kReferenceWidth), ShiftInto(box.min.y, box.max.y, kReferenceHeight)};
}

float TextLayout::GetLineStart(const TextLineCursor& line)
{
    if (params.horizontal != HorizontalAlignment::Right && params.horizontal != HorizontalAlignment::Centre)
        return 0.0f;

    TextLineCursor trial = Trial(line);
    LayoutLine(trial);
    const float spare = params.box.x - std::max(trial.box.max.x - trial.box.min.x, 0.0f);
    return params.horizontal == HorizontalAlignment::Centre ? spare * 0.5f : spare;
}

bool TextLayout::IsOnPage(int lineIndex) const
{
    const int linesPerPage = CountLines(params.box.y / lineStep);
    return params.page < 0 || (linesPerPage > 0 && lineIndex / linesPerPage == params.page);
}

/// False when it could not take a single character.
bool TextLayout::LayoutLine(TextLineCursor& line)
{
    const std::size_t start = line.position;
    bool goesOn = true;
    while (goesOn && Peek(line))
        goesOn = LayoutWord(line) && TakeWhitespace(line);
    line.previous = 0;
    return line.position != start;
}

/// Spaces that do not fit are dropped. False after a line break.
bool TextLayout::TakeWhitespace(TextLineCursor& line)
{
    for (wchar_t c = Peek(line); IsWhitespace(c); c = Peek(line))
    {
        ++line.position;
        if (c == L'\r' && Peek(line) == L'\n')
            ++line.position;
        if (c == L'\r' || c == L'\n')
            return false;
        PlaceGlyph(line, c, params.colour);
    }
    return true;
}

/// False when the line is full. The first word of a line is broken where it must be.
bool TextLayout::LayoutWord(TextLineCursor& line)
{
    if (params.wrap == WrapMode::Words && line.pen > 0.0f)
        if (TextLineCursor trial = Trial(line); !PlaceWord(trial))
            return false;
    return PlaceWord(line);
}

bool TextLayout::PlaceWord(TextLineCursor& line)
{
    for (wchar_t c = Peek(line); c && !IsWhitespace(c); c = Peek(line))
    {
        escapeGlyphs.clear();
        const std::size_t escapeLength = ReadEscape(text.substr(line.position), params.glyphSource, escapeGlyphs);
        const std::wstring_view codes = escapeLength ? std::wstring_view(escapeGlyphs) : std::wstring_view(&c, 1);
        const Colour32 colour = escapeLength ? Colour32{255, 255, 255, params.colour.a} : params.colour;

        if (params.wrap == WrapMode::Characters)
            if (TextLineCursor trial = Trial(line); !PlaceGlyphs(trial, codes, colour))
                return false;
        if (!PlaceGlyphs(line, codes, colour))
            return false;

        line.position += std::max<std::size_t>(escapeLength, 1);
        line.previous = c;
    }
    return true;
}

bool TextLayout::PlaceGlyphs(TextLineCursor& line, std::wstring_view codes, Colour32 colour) const
{
    return std::ranges::all_of(codes, [&](wchar_t code) { return PlaceGlyph(line, code, colour); });
}

/// False when the glyph belongs on the next line.
bool TextLayout::PlaceGlyph(TextLineCursor& line, wchar_t code, Colour32 colour) const
{
    if (code == L'\t')
    {
        if (const BitmapFont::Glyph* space = font.FindGlyph(L' '))
            line.pen += (space->advance + font.outline) * (params.size / font.lineHeight) * kSpacesPerTab;
        return true;
    }

    const BitmapFont* source = &font;
    const BitmapFont::Glyph* glyph = font.FindGlyph(code);
    if (!glyph && glyphFont)
    {
        source = glyphFont;
        glyph = glyphFont->FindGlyph(code);
    }
    if (!glyph)
        return true;

    const float scale = params.size / source->lineHeight;
    const Vect2 offset{glyph->offset.x * scale, -glyph->offset.y * scale};
    if (line.pen + offset.x < 0.0f)
        line.pen -= offset.x;
    line.pen += source->FindKerning(line.previous, code) * scale;

    const Vect2 topLeft = line.origin + Vect2{line.pen, -line.lineOffset} + offset;
    const Vect2 size = glyph->size * scale;
    const float advance = glyph->advance * scale;
    if (line.cut || !Fits(line, advance, topLeft.y - line.origin.y, size.y))
    {
        // An unwrapped line ends at the first glyph that does not fit: a narrower one after it would leave a gap
        // in the middle of a word.
        line.cut = params.wrap == WrapMode::None;
        return line.cut;
    }

    for (const Vect2 reach : {Vect2{}, Vect2{size.x, -size.y}, Vect2{advance, 0.0f}, Vect2{-offset.x, 0.0f}})
        line.box.Extend(topLeft + reach);
    if (line.quads)
        line.quads->EmitGlyphQuad(*source, *glyph, topLeft, size, colour);
    line.pen += (glyph->advance + source->outline) * scale;
    return true;
}

/// `top` is the glyph's y from the text's origin, so that with the line's offset added back the last test comes out
/// alike on every line and wherever the box stands; it is pages that limit the lines.
bool TextLayout::Fits(const TextLineCursor& line, float advance, float top, float height) const
{
    return line.pen >= 0.0f && line.pen + advance - params.box.x < kFitTolerance && line.lineOffset >= 0.0f &&
           line.lineOffset + top + height - params.box.y < kFitTolerance;
}
