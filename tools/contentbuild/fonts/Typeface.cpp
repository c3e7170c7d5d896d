#include "contentbuild/fonts/Typeface.h"

#include "contentbuild/core/ContentError.h"
#include "util/Path.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>

namespace ContentBuild
{

cTypeface::cTypeface(const std::string& fileName) : info(std::make_unique<stbtt_fontinfo>())
{
    const std::string path = Util::MakePath(VANTOREL_TYPEFACE_DIR, Util::GetFileName(fileName), "ttf");
    std::ifstream stream(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(stream), {});
    if (file.empty() || !stbtt_InitFont(info.get(), file.data(), 0))
        throw cContentError("cannot read the typeface " + path);
}

cTypeface::~cTypeface() = default;

bool cTypeface::Has(int code) const
{
    return stbtt_FindGlyphIndex(info.get(), code) != 0;
}

sGlyphImage cTypeface::Render(int code, int lineHeight) const
{
    const float scale = GetScale(lineHeight);
    int advance = 0;
    stbtt_GetCodepointHMetrics(info.get(), code, &advance, nullptr);
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetCodepointBitmapBox(info.get(), code, scale, scale, &left, &top, &right, &bottom);

    sImage image(right - left + 2, bottom - top + 2, {255, 255, 255, 0});
    std::vector<std::uint8_t> coverage(image.pixels.size());
    stbtt_MakeCodepointBitmap(info.get(), &coverage[image.width + 1], right - left, bottom - top, image.width, scale,
                              scale, code);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        image.pixels[i].a = coverage[i];
    return {code, std::move(image), left - 1, GetBaseline(lineHeight) + top - 1, int(std::lround(advance * scale))};
}

int cTypeface::GetKerning(int first, int second, int lineHeight) const
{
    return int(std::lround(stbtt_GetCodepointKernAdvance(info.get(), first, second) * GetScale(lineHeight)));
}

int cTypeface::GetBaseline(int lineHeight) const
{
    int ascent = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, nullptr, nullptr);
    return int(std::lround(ascent * GetScale(lineHeight)));
}

float cTypeface::GetScale(int lineHeight) const
{
    return stbtt_ScaleForPixelHeight(info.get(), float(lineHeight));
}

} // namespace ContentBuild
