#include "rendering/text/PlainText.h"

#include "rendering/text/GlyphQuads.h"
#include "util/Units.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace PlainText
{
namespace
{

constexpr std::size_t kMostBytesDrawn = 0x6000;
constexpr std::size_t kColourDigits = 8;
constexpr float kSpacesPerTab = 4.0f;
constexpr std::uint32_t kBackgroundGlyph = 255;
constexpr Vect2 kScreenMargin{35.0f, 25.0f};

struct sPen
{
    Vect2 position; ///< With y down.
    Colour32 colour;
};

std::optional<Colour32> ParseHexColour(std::string_view text)
{
    const std::string_view digits = text.substr(0, kColourDigits);
    std::uint32_t value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    if (std::size_t(end - digits.data()) != kColourDigits)
        return std::nullopt;
    return Colour32{std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                    std::uint8_t(value)};
}

/// Acts on a byte, taking what belongs to it from the rest of the text. False when the byte is to be drawn.
bool HandleControl(const BitmapFont& font, char byte, std::string_view& rest, sPen& pen)
{
    switch (byte)
    {
    case '\t':
        if (const BitmapFont::Glyph* space = font.FindGlyph(' '))
            pen.position.x += kSpacesPerTab * space->advance;
        return true;
    case '\n':
        pen.position.y += font.lineHeight;
        [[fallthrough]];
    case '\r':
        pen.position.x = 0.0f;
        return true;
    case '|':
        if (const std::optional<Colour32> colour = ParseHexColour(rest))
        {
            pen.colour = *colour;
            rest.remove_prefix(kColourDigits);
            return true;
        }
        if (rest.starts_with('|'))
            rest.remove_prefix(1);
        return false;
    default:
        return static_cast<unsigned char>(byte) >= 128;
    }
}

void ForEachGlyph(const BitmapFont& font, std::string_view text, sPen pen, auto visit)
{
    while (!text.empty() && text.front() != '\0')
    {
        const char byte = text.front();
        text.remove_prefix(1);
        const BitmapFont::Glyph* glyph = HandleControl(font, byte, text, pen) ? nullptr : font.FindGlyph(byte);
        if (!glyph)
            continue;
        visit(*glyph, pen);
        pen.position.x += glyph->advance;
    }
}

} // namespace

Vect2 MeasureString(const BitmapFont& font, std::string_view text)
{
    Vect2 size;
    ForEachGlyph(font, text, {}, [&](const BitmapFont::Glyph& glyph, const sPen& pen) {
        const Vect2 cell{glyph.advance, std::max(glyph.size.y, float(font.lineHeight))};
        size = Vect2::Max(size, pen.position + cell);
    });
    return size;
}

Vect2 KeepOnScreen(Vect2 position, Vect2 size)
{
    const float x = std::min(position.x, kReferenceWidth - kScreenMargin.x - size.x);
    const float y = std::max(position.y, kScreenMargin.y + size.y);
    return {std::max(x, kScreenMargin.x), std::min(y, kReferenceHeight - kScreenMargin.y)};
}

void DrawBackground(const BitmapFont& font, Vect2 position, Vect2 size, Colour32 colour, GlyphQuads& quads)
{
    if (const BitmapFont::Glyph* solid = font.FindGlyph(kBackgroundGlyph))
        quads.EmitGlyphQuad(font, *solid, position, size, colour);
}

void DrawGlyphs(const BitmapFont& font, Vect2 position, std::string_view text, Colour32 colour, GlyphQuads& quads)
{
    std::uint16_t previous = 0;
    ForEachGlyph(font, text.substr(0, kMostBytesDrawn), {{}, colour},
                 [&](const BitmapFont::Glyph& glyph, const sPen& pen) {
                     // Kerning moves the glyph but not the pen.
                     const Vect2 at = pen.position + glyph.offset + Vect2{font.FindKerning(previous, glyph.code), 0.0f};
                     quads.EmitGlyphQuad(font, glyph, position + Vect2{at.x, -at.y}, glyph.size, pen.colour);
                     previous = glyph.code;
                 });
}

} // namespace PlainText
