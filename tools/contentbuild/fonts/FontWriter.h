#pragma once

#include "contentbuild/fonts/Typeface.h"
#include "resources/BitmapFont.h"

#include <string>
#include <vector>

namespace ContentBuild
{

class cBuildJob;

/// One size of a font.
struct sFontVariant
{
    int lineHeight = 0;
    int base = 0;
    bool charWrap = false;
    std::vector<sGlyphImage> glyphs;
    std::vector<BitmapFont::KerningPair> kernings;
};

/// Packs the glyphs onto a page, and writes "<stem>.fnt" and "<stem>.tex".
void WriteFont(cBuildJob& job, const std::string& stem, const sFontVariant& font);

} // namespace ContentBuild
