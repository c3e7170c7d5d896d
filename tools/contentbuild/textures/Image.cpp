#include "contentbuild/textures/Image.h"

#include <algorithm>

namespace ContentBuild
{

Colour32 sImage::Sample(int x, int y) const
{
    return pixels[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

void sImage::Paste(const sImage& source, int x, int y, int border)
{
    for (int row = std::max(y - border, 0); row < std::min(y + source.height + border, height); ++row)
        for (int column = std::max(x - border, 0); column < std::min(x + source.width + border, width); ++column)
            At(column, row) = source.Sample(column - x, row - y);
}

sImage sImage::Halved() const
{
    sImage half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y)
    {
        const auto across = [&](int x, int row) { return Colour32::Lerp(Sample(x, row), Sample(x + 1, row), 0.5f); };
        for (int x = 0; x < half.width; ++x)
            half.At(x, y) = Colour32::Lerp(across(2 * x, 2 * y), across(2 * x, 2 * y + 1), 0.5f);
    }
    return half;
}

void sImage::Straighten()
{
    for (Colour32& pixel : pixels)
        if (pixel.a > 0 && pixel.a < 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = std::uint8_t((*channel * 255 + pixel.a / 2) / pixel.a);
    BleedColours();
}

void sImage::BleedColours()
{
    // A sweep each way carries a colour over any distance.
    std::vector<bool> coloured(pixels.size());
    const auto inherit = [&](int index, int from, bool fromIsInside) {
        if (pixels[index].a > 0)
            coloured[index] = true;
        if (coloured[index] || !fromIsInside || (pixels[from].a == 0 && !coloured[from]))
            return;
        pixels[index] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
        coloured[index] = true;
    };

    const int count = width * height;
    for (int i = 0; i < count; ++i)
    {
        inherit(i, i + 1, (i + 1) % width != 0);
        inherit(i, i + width, i + width < count);
        inherit(i, i - 1, i % width != 0);
        inherit(i, i - width, i >= width);
    }
    for (int i = count - 1; i >= 0; --i)
    {
        inherit(i, i + 1, (i + 1) % width != 0);
        inherit(i, i + width, i + width < count);
    }
}

} // namespace ContentBuild
