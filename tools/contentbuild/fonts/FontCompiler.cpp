#include "contentbuild/fonts/FontCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/fonts/FontWriter.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

#include <algorithm>
#include <cmath>

namespace ContentBuild
{
namespace
{

constexpr int kLargestCode = 0xFFFF;
constexpr int kLargestSize = 256;

/// Pictures are drawn in a box of this height, whatever the font's size.
constexpr float kPictureUnits = 32.0f;
constexpr float kLabelShare = 0.6f;

int ReadInRange(const cSourceValue& value, int least, int most)
{
    if (value.Int() < least || value.Int() > most)
        value.Fail(Util::Format("must be from %d to %d", least, most));
    return value.Int();
}

void AddCharacters(sFontVariant& font, const cTypeface& face, const cSourceValue& ranges)
{
    for (const cSourceValue& range : ranges.Items())
    {
        const int last = ReadInRange(range.At(1), 0, kLargestCode);
        for (int code = ReadInRange(range.At(0), 0, last); code <= last; ++code)
            if (face.Has(code))
                font.glyphs.push_back(face.Render(code, font.lineHeight));
    }

    for (const sGlyphImage& first : font.glyphs)
        for (const sGlyphImage& second : font.glyphs)
            if (const int amount = face.GetKerning(first.code, second.code, font.lineHeight))
                font.kernings.push_back({std::uint16_t(first.code), std::uint16_t(second.code), float(amount)});
}

/// Lays the glyph's white over the picture, as far as it lies inside.
void Stamp(sImage& picture, const sGlyphImage& glyph, int left, int top)
{
    for (int y = std::max(top, 0); y < std::min(top + glyph.image.height, picture.height); ++y)
    {
        for (int x = std::max(left, 0); x < std::min(left + glyph.image.width, picture.width); ++x)
        {
            const float coverage = glyph.image.Sample(x - left, y - top).a / 255.0f;
            picture.At(x, y) = Colour32::Lerp(picture.At(x, y), {255, 255, 255, 255}, coverage);
        }
    }
}

/// A drawing as high as the line, with its label in the middle. It grows wider to hold the label.
sGlyphImage DrawPicture(const cSourceValue& picture, const cTypeface& face, int lineHeight)
{
    picture.AllowOnly({"code", "svg", "label"});
    const int labelHeight = std::max(int(std::lround(lineHeight * kLabelShare)), 1);
    std::vector<sGlyphImage> label;
    int labelWidth = 0;
    for (const wchar_t code : Util::Widen(picture["label"].Text("")))
        labelWidth += label.emplace_back(face.Render(code, labelHeight)).advance;

    const int width = std::max(lineHeight, labelWidth + lineHeight / 2);
    sImage image =
        RenderSvg(Util::Format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %g %g'>%s</svg>",
                               kPictureUnits * width / lineHeight, kPictureUnits, picture["svg"].Text().c_str()),
                  width, lineHeight);
    image.BleedColours();

    int pen = (width - labelWidth) / 2;
    for (const sGlyphImage& glyph : label)
    {
        Stamp(image, glyph, pen + glyph.left, (lineHeight - labelHeight) / 2 + glyph.top);
        pen += glyph.advance;
    }
    return {ReadInRange(picture["code"], 0, kLargestCode), std::move(image), 0, 0, width};
}

} // namespace

void CompileFont(cBuildJob& job)
{
    const sLuaSource source = RunLuaSource(job, {"picture"});
    const cSourceValue& keys = source.globals;
    keys.AllowOnly({"face", "sizes", "ranges", "charwrap"});
    const std::span<const cSourceValue> sizes = keys["sizes"].Items();
    if (sizes.empty())
        keys["sizes"].Fail("must list at least one line height");

    const cTypeface face(keys["face"].Text());
    int lineHeight = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i)
    {
        lineHeight = ReadInRange(sizes[i], lineHeight + 1, kLargestSize); // The game relies on their rising.
        sFontVariant font{lineHeight, face.GetBaseline(lineHeight), keys["charwrap"].Bool(false)};
        AddCharacters(font, face, keys["ranges"]);
        for (const cSourceValue& picture : source.declarations)
            font.glyphs.push_back(DrawPicture(picture, face, lineHeight));
        WriteFont(job, sizes.size() == 1 ? job.Stem() : job.Stem() + "r" + std::to_string(i + 1), font);
    }
}

} // namespace ContentBuild
