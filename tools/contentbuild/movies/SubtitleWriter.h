#pragma once

#include "util/LocString.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ContentBuild
{

struct sSubtitle
{
    std::uint32_t start = 0;    ///< The first frame that shows it, from 0.
    std::uint32_t duration = 0; ///< In frames.
    LocString text;
};

/// "cinematics/NAME.subtitles": a u32 count, then each entry's start, duration and text, in order of start.
std::vector<std::uint8_t> WriteSubtitles(std::span<const sSubtitle> subtitles);

} // namespace ContentBuild
