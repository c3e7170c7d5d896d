#pragma once

#include "util/Colour.h"

#include <string>

class TestFiles;

/// A font whose every glyph, the space too, is a solid block half as wide as the line is high.
struct sBlockFont
{
    std::string name = "blocks";
    int lineHeight = 32;
    int firstCode = ' ';
    int lastCode = 255;
    Colour32 colour{255, 255, 255, 255};
    std::string narrow;  ///< Characters whose blocks are half as wide as the others.
    std::string moreXml; ///< Goes inside the font element.

    void Write(const TestFiles& files) const;
};
