#include "contentbuild/movies/MovieWriter.h"

#include "contentbuild/core/ContentError.h"
#include "contentbuild/textures/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ContentBuild
{
namespace
{

/// Weights of red, green and blue in studio-range BT.601, for channels of 0 to 255.
constexpr std::array kLuma{65.481, 128.553, 24.966};
constexpr std::array kBlueDifference{-37.797, -74.203, 112.0};
constexpr std::array kRedDifference{112.0, -93.786, -18.214};
constexpr double kLumaBlack = 16.0;
constexpr double kNoDifference = 128.0;

double Weigh(const std::array<double, 3>& weights, Colour32 colour)
{
    return (weights[0] * colour.r + weights[1] * colour.g + weights[2] * colour.b) / 255.0;
}

std::uint8_t ToByte(double value)
{
    return std::uint8_t(std::clamp(std::lround(value), 0L, 255L));
}

/// The mean difference over the block of up to 2 x 2 pixels at (x, y).
std::uint8_t AverageDifference(const sImage& image, const std::array<double, 3>& weights, int x, int y)
{
    double sum = 0.0;
    int count = 0;
    for (int dy = 0; dy < 2 && y + dy < image.height; ++dy)
        for (int dx = 0; dx < 2 && x + dx < image.width; ++dx, ++count)
            sum += Weigh(weights, image.pixels[std::size_t(y + dy) * image.width + std::size_t(x + dx)]);
    return ToByte(kNoDifference + sum / count);
}

} // namespace

sMoviePicture MakeFlatPicture(const sMovieFormat& format, std::uint8_t luma, std::uint8_t red, std::uint8_t blue,
                              std::uint8_t alpha)
{
    const std::size_t lumaSize = std::size_t(format.width) * format.height;
    const std::size_t chromaSize = std::size_t((format.width + 1) / 2) * ((format.height + 1) / 2);
    sMoviePicture picture{std::vector<std::uint8_t>(lumaSize, luma),
                          std::vector<std::uint8_t>(chromaSize, red),
                          std::vector<std::uint8_t>(chromaSize, blue),
                          {}};
    if (format.alpha)
        picture.alpha.assign(lumaSize, alpha);
    return picture;
}

sMoviePicture ConvertPicture(const sImage& premultiplied, const sMovieFormat& format)
{
    if (premultiplied.width != format.width || premultiplied.height != format.height)
        throw cContentError("a card is not the size of its movie");
    sMoviePicture picture = MakeFlatPicture(format, 0, 0, 0);
    const int chromaWidth = (format.width + 1) / 2;
    for (int y = 0; y < format.height; ++y)
        for (int x = 0; x < format.width; ++x)
        {
            const Colour32 colour = premultiplied.Sample(x, y);
            const std::size_t at = std::size_t(y) * format.width + std::size_t(x);
            picture.luma[at] = ToByte(kLumaBlack + Weigh(kLuma, colour));
            if (format.alpha)
                picture.alpha[at] = colour.a;
        }
    for (int y = 0; y < format.height; y += 2)
        for (int x = 0; x < format.width; x += 2)
        {
            const std::size_t at = std::size_t(y / 2) * chromaWidth + std::size_t(x / 2);
            picture.red[at] = AverageDifference(premultiplied, kRedDifference, x, y);
            picture.blue[at] = AverageDifference(premultiplied, kBlueDifference, x, y);
        }
    return picture;
}

} // namespace ContentBuild
