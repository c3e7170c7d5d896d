#include "contentbuild/fonts/FontWriter.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/textures/TextureWriter.h"
#include "util/Path.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <bit>

namespace ContentBuild
{
namespace
{

constexpr int kLeastPageWidth = 512;
/// Filtering reads one texel past a glyph.
constexpr int kBorder = 1;

struct sPlace
{
    int x;
    int y;
};

/// Lays the glyphs out in rows, in their order, and draws them.
sImage DrawPage(const std::vector<sGlyphImage>& glyphs, std::vector<sPlace>& places)
{
    int width = kLeastPageWidth;
    for (const sGlyphImage& glyph : glyphs)
        width = std::max(width, glyph.image.width + 2 * kBorder);

    sPlace next{0, 0};
    int height = 1;
    for (const sGlyphImage& glyph : glyphs)
    {
        if (next.x + glyph.image.width + 2 * kBorder > width)
            next = {0, height};
        places.push_back({next.x + kBorder, next.y + kBorder});
        next.x += glyph.image.width + 2 * kBorder;
        height = std::max(height, next.y + glyph.image.height + 2 * kBorder);
    }

    sImage page(std::bit_ceil(unsigned(width)), std::bit_ceil(unsigned(height)));
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        page.Paste(glyphs[i].image, places[i].x, places[i].y, kBorder);
    return page;
}

std::string Describe(const sGlyphImage& glyph, sPlace place)
{
    return Util::Format("<char id=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"%d\" yoffset=\"%d\" "
                        "xadvance=\"%d\"/>\n",
                        glyph.code, place.x, place.y, glyph.image.width, glyph.image.height, glyph.left, glyph.top,
                        glyph.advance);
}

} // namespace

void WriteFont(cBuildJob& job, const std::string& stem, const sFontVariant& font)
{
    std::vector<sPlace> places;
    const sImage page = DrawPage(font.glyphs, places);
    job.Write(stem + ".tex", EncodeTexture(page));

    std::string xml = font.charWrap ? "<font>\n<info charwrap=\"1\"/>\n" : "<font>\n";
    xml += Util::Format("<common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\"/>\n", font.lineHeight,
                        font.base, page.width, page.height);
    xml += "<pages><page id=\"0\" file=\"" + std::string(Util::GetFileName(stem)) + ".tex\"/></pages>\n<chars>\n";
    for (std::size_t i = 0; i < places.size(); ++i)
        xml += Describe(font.glyphs[i], places[i]);
    xml += "</chars>\n<kernings>\n";
    for (const BitmapFont::KerningPair& pair : font.kernings)
        xml += Util::Format("<kerning first=\"%d\" second=\"%d\" amount=\"%.0f\"/>\n", pair.first, pair.second,
                            pair.amount);
    job.Write(stem + ".fnt", xml + "</kernings>\n</font>\n");
}

} // namespace ContentBuild
