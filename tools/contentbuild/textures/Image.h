#pragma once

#include "util/Colour.h"

#include <string_view>
#include <vector>

namespace ContentBuild
{

/// A picture with straight alpha, top row first.
struct sImage
{
    sImage() = default;
    sImage(int width, int height, Colour32 fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    Colour32& At(int x, int y) { return pixels[y * width + x]; }

    /// A position outside gives the nearest pixel inside.
    Colour32 Sample(int x, int y) const;

    /// Copies another image in at (x, y), and repeats its outermost pixels `border` times round it.
    void Paste(const sImage& source, int x, int y, int border = 0);

    /// The next mip level.
    sImage Halved() const;

    /// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedColours();

    /// Turns premultiplied pixels into straight ones, and bleeds their colours.
    void Straighten();

    int width = 0;
    int height = 0;
    std::vector<Colour32> pixels;
};

/// A size of 0 takes the drawing's own. All of these throw cContentError.
sImage RenderSvg(std::string_view document, int width = 0, int height = 0);
/// The same, but left premultiplied.
sImage DrawSvg(std::string_view document, int width = 0, int height = 0);
sImage DecodePng(std::string_view bytes);

} // namespace ContentBuild
