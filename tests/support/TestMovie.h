#pragma once

#include "contentbuild/movies/MovieWriter.h"

#include <cstdint>
#include <vector>

/// A movie whose frame n (from 1) has luma 16 + n and alpha 255 - n everywhere, and the colour differences 128.
inline std::vector<std::uint8_t> MakeCountingMovie(const ContentBuild::sMovieFormat& format, int frames,
                                                   const std::vector<float>& sound = {})
{
    std::vector<ContentBuild::sMoviePicture> pictures;
    for (int frame = 1; frame <= frames; ++frame)
        pictures.push_back(
            ContentBuild::MakeFlatPicture(format, std::uint8_t(16 + frame), 128, 128, std::uint8_t(255 - frame)));
    return ContentBuild::WriteMovie(format, pictures, sound);
}

/// A small movie at 30 frames a second.
inline ContentBuild::sMovieFormat SmallMovieFormat(bool alpha = false)
{
    ContentBuild::sMovieFormat format;
    format.width = 32;
    format.height = 18;
    format.alpha = alpha;
    return format;
}
