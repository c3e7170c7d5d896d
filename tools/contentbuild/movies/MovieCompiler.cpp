#include "contentbuild/movies/MovieCompiler.h"

#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/LuaSource.h"
#include "contentbuild/movies/MovieWriter.h"
#include "contentbuild/movies/SubtitleWriter.h"
#include "contentbuild/sound/Synthesiser.h"
#include "contentbuild/textures/Image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ContentBuild
{
namespace
{

int ToFrames(double seconds, const sMovieFormat& format)
{
    return int(std::lround(seconds * format.rateNumerator / format.rateDenominator));
}

sMovieFormat ReadFormat(const cSourceValue& source)
{
    sMovieFormat format;
    format.rateNumerator = source["rate"].Int(format.rateNumerator);
    const Vect2 size = source["size"].Point();
    format.width = int(size.x);
    format.height = int(size.y);
    format.alpha = source["alpha"].Bool(false);
    if (format.width < 2 || format.height < 2 || format.rateNumerator < 1)
        source.Fail("a movie needs a size of at least 2 x 2 and a rate of at least 1");
    if (source.Has("sound"))
        format.soundRate = kSynthesiserRate;
    return format;
}

/// The card scaled by its fade, which runs from nothing up at its start and back down at its end.
sImage Faded(const sImage& card, double fade)
{
    sImage faded = card;
    for (Colour32& pixel : faded.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
            *channel = std::uint8_t(std::lround(*channel * fade));
    return faded;
}

void AddCard(cBuildJob& job, const cSourceValue& card, const sMovieFormat& format, std::vector<sMoviePicture>& pictures)
{
    card.AllowOnly({"svg", "seconds", "fade"});
    const sImage image = DrawSvg(job.Read(job.Sibling(card["svg"].Text())), format.width, format.height);
    const int frames = ToFrames(card["seconds"].Number(), format);
    const int fadeFrames = std::min(ToFrames(card["fade"].Number(0.0), format), frames / 2);
    const sMoviePicture steady = ConvertPicture(image, format);
    for (int frame = 0; frame < frames; ++frame)
    {
        const int edge = std::min(frame + 1, frames - frame);
        pictures.push_back(edge > fadeFrames ? steady
                                             : ConvertPicture(Faded(image, double(edge) / (fadeFrames + 1)), format));
    }
}

LocString ReadText(const cSourceValue& text)
{
    if (const std::optional<sTextId> id = sTextId::Parse(text.Text()))
        return LocString::FromId(*id);
    return LocString::FromText(text.Text().c_str());
}

std::vector<sSubtitle> ReadSubtitles(const cSourceValue& source, const sMovieFormat& format)
{
    std::vector<sSubtitle> subtitles;
    for (const cSourceValue& entry : source["subtitles"].Items())
    {
        entry.AllowOnly({"at", "for", "text"});
        const int start = ToFrames(entry["at"].Number(), format);
        const int duration = ToFrames(entry["for"].Number(), format);
        if (start < 0 || duration < 1)
            entry.Fail("a subtitle starts at 0 or later and lasts at least a frame");
        subtitles.push_back({std::uint32_t(start), std::uint32_t(duration), ReadText(entry["text"])});
    }
    return subtitles;
}

} // namespace

void CompileMovie(cBuildJob& job)
{
    const cSourceValue source = RunLuaSource(job).globals;
    source.AllowOnly({"rate", "size", "alpha", "cards", "sound", "subtitles"});
    const sMovieFormat format = ReadFormat(source);

    std::vector<sMoviePicture> pictures;
    for (const cSourceValue& card : source["cards"].Items())
        AddCard(job, card, format, pictures);
    if (pictures.empty())
        source.Fail("a movie needs a card");
    const std::vector<float> sound = source.Has("sound") ? Synthesise(source["sound"], false) : std::vector<float>{};
    job.Write(job.Stem() + ".bik", WriteMovie(format, pictures, sound));

    if (source.Has("subtitles"))
    {
        const std::string name = std::filesystem::path(job.Stem()).filename();
        job.Write("cinematics/" + name + ".subtitles", WriteSubtitles(ReadSubtitles(source, format)));
    }
}

} // namespace ContentBuild
