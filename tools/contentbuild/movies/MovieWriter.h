#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ContentBuild
{

struct sImage;

/// One picture as movies keep it: studio-range BT.601, the colour differences at half the size each way, each plane
/// packed row after row from the top.
struct sMoviePicture
{
    std::vector<std::uint8_t> luma;
    std::vector<std::uint8_t> red;
    std::vector<std::uint8_t> blue;
    std::vector<std::uint8_t> alpha; ///< Empty for an opaque movie.
};

struct sMovieFormat
{
    int width = 0;
    int height = 0;
    int rateNumerator = 30; ///< Pictures a second, as a fraction.
    int rateDenominator = 1;
    bool alpha = false;
    int soundRate = 0; ///< No sound for 0.
    int soundChannels = 1;
};

/// A picture of one colour in every pixel, at the format's size.
sMoviePicture MakeFlatPicture(const sMovieFormat& format, std::uint8_t luma, std::uint8_t red, std::uint8_t blue,
                              std::uint8_t alpha = 255);
/// From premultiplied pixels of the format's size; the alpha plane only for a movie that has one.
sMoviePicture ConvertPicture(const sImage& premultiplied, const sMovieFormat& format);

/// Encodes a Matroska file with FFV1 pictures (yuva420p when it has alpha, else yuv420p) and FLAC sound, both
/// lossless. `sound` is interleaved, from -1 to 1. Throws cContentError.
std::vector<std::uint8_t> WriteMovie(const sMovieFormat& format, std::span<const sMoviePicture> pictures,
                                     std::span<const float> sound = {});

} // namespace ContentBuild
