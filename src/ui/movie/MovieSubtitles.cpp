#include "ui/movie/MovieSubtitles.h"

#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <string>

namespace UI
{
namespace
{

/// A start, a duration and the smallest stored text: a flag and an empty string.
constexpr std::size_t kSmallestEntry = 4 + 4 + 2;

} // namespace

bool MovieSubtitles::Load(std::string_view path)
{
    entries.clear();
    const Util::FileData file = Util::LoadFile(path);
    BinaryReader reader(file.Bytes());
    if (!file)
        reader.Fail("cannot be read");
    else if (Read(reader))
        return true;
    LogInfo(LogChannel::UI, "MovieSubtitles::Load('%s') -- %s", std::string(path).c_str(), reader.FailureReason());
    return false;
}

bool MovieSubtitles::Read(BinaryReader& reader)
{
    entries.clear();
    const std::uint32_t count = reader.ReadCount(kSmallestEntry);
    std::vector<sEntry> read;
    read.reserve(count);
    for (std::uint32_t index = 0; index < count && reader.Ok(); ++index)
    {
        sEntry& entry = read.emplace_back();
        entry.start = reader.ReadU32();
        entry.duration = reader.ReadU32();
        entry.text = LocString::Read(reader);
        if (index > 0 && entry.start < read[index - 1].start)
            reader.Fail("its entries are out of order");
    }
    if (reader.Ok())
        entries = std::move(read);
    return reader.Ok();
}

LocString MovieSubtitles::Find(std::uint32_t frame) const
{
    const auto next = std::ranges::lower_bound(entries, frame, {}, &sEntry::start);
    if (next != entries.end() && next->start == frame)
        return next->text;
    if (next != entries.begin())
        if (const sEntry& before = *(next - 1); frame - before.start < before.duration)
            return before.text;
    return {};
}

} // namespace UI
