#pragma once

#include "contentbuild/textures/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace ContentBuild
{

struct sGlyphImage
{
    int code = 0;
    sImage image;
    int left = 0; ///< From the pen.
    int top = 0;  ///< Down from the top of the line.
    int advance = 0;
};

/// One of the installed DejaVu faces. Every length is in pixels, for lines of the height given with it.
class cTypeface
{
public:
    /// Throws cContentError when there is no such face.
    explicit cTypeface(const std::string& fileName);
    ~cTypeface();

    bool Has(int code) const;
    /// White, with the coverage as alpha and a clear pixel all round.
    sGlyphImage Render(int code, int lineHeight) const;
    int GetKerning(int first, int second, int lineHeight) const;
    int GetBaseline(int lineHeight) const;

private:
    float GetScale(int lineHeight) const;

    std::vector<std::uint8_t> file;
    std::unique_ptr<stbtt_fontinfo> info;
};

} // namespace ContentBuild
