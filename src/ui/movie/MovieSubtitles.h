#pragma once

#include "util/LocString.h"

#include <cstdint>
#include <string_view>
#include <vector>

class BinaryReader;

namespace UI
{

/// The subtitles of one movie, by frame from 0, sorted by their start.
class MovieSubtitles
{
public:
    struct sEntry
    {
        std::uint32_t start = 0;
        std::uint32_t duration = 0; ///< In frames.
        LocString text;
    };

    /// Replaces the entries with the file's. A damaged file is logged and leaves none.
    bool Load(std::string_view path);
    /// The same from bytes; false, with the reader failed, for damage.
    bool Read(BinaryReader& reader);

    /// An entry that starts at the frame, else one before it that still lasts, else the empty text.
    LocString Find(std::uint32_t frame) const;
    const std::vector<sEntry>& GetEntries() const { return entries; }

private:
    std::vector<sEntry> entries;
};

} // namespace UI
