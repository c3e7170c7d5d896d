#pragma once

#include "util/Vect2.h"

#include <cstdint>
#include <string>

class BinaryReader;

namespace Presentation
{

struct sSubtitleStyle
{
    std::uint32_t horizontalAlign = 0; ///< Left, right, centre.
    std::uint32_t verticalAlign = 0;   ///< Top, bottom, centre.
    bool wraps = false;
    std::uint32_t colour = 0;
    std::string font;
    float fontSize = 0.0f;
    float lineSpacing = 0.0f;
    float leftInset = 0.0f;
    float rightInset = 0.0f;
};

/// The widget that a cinematic's movie is shown in. It only travels from the file to the overlay screen.
struct sMoviePlayerDefinition
{
    void Read(BinaryReader& reader, std::uint32_t layoutVersion);

    std::string name;
    Vect2 position;
    Vect2 size;
    float rotation = 0.0f;
    Vect2 scale{1.0f, 1.0f};
    bool visible = true;
    std::string movie;
    sSubtitleStyle subtitles;
};

} // namespace Presentation
