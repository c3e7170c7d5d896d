#include "contentbuild/movies/SubtitleWriter.h"

#include "util/BinaryWriter.h"

#include <algorithm>

namespace ContentBuild
{

std::vector<std::uint8_t> WriteSubtitles(std::span<const sSubtitle> subtitles)
{
    std::vector<sSubtitle> sorted(subtitles.begin(), subtitles.end());
    std::ranges::stable_sort(sorted, {}, &sSubtitle::start);
    BinaryWriter out;
    out.WriteU32(std::uint32_t(sorted.size()));
    for (const sSubtitle& subtitle : sorted)
    {
        out.WriteU32(subtitle.start);
        out.WriteU32(subtitle.duration);
        subtitle.text.Write(out);
    }
    return out.TakeBytes();
}

} // namespace ContentBuild
