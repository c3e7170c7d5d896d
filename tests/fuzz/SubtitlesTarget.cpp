#include "FuzzTarget.h"

#include "contentbuild/movies/SubtitleWriter.h"
#include "ui/movie/MovieSubtitles.h"
#include "util/BinaryReader.h"

const char* const Fuzz::kContentFiles = R"(\.subtitles$)";

void Fuzz::SetUp() {}

/// Texts and text ids, one entry overlapping the next and one that starts where another ends.
std::vector<Fuzz::Bytes> Fuzz::Seeds()
{
    const ContentBuild::sSubtitle subtitles[] = {{0, 30, LocString::FromText("First")},
                                                 {20, 40, LocString::FromStringID("#movie_line")},
                                                 {60, 1, LocString::FromText("Last")}};
    return {ContentBuild::WriteSubtitles(subtitles), ContentBuild::WriteSubtitles({})};
}

/// Each entry that was read is looked up at its first and last frame and just past them.
void Fuzz::Run(std::span<const std::uint8_t> bytes)
{
    BinaryReader reader(bytes);
    UI::MovieSubtitles subtitles;
    if (!subtitles.Read(reader))
        return;
    for (const UI::MovieSubtitles::sEntry& entry : subtitles.GetEntries())
        for (const std::uint32_t frame : {entry.start, entry.start + entry.duration - 1, entry.start + entry.duration})
            subtitles.Find(frame);
}
