#include "profile/net/LockstepTypes.h"

#include <zlib.h>

#include <algorithm>

namespace Net
{

void InputStream::AppendContinuing(std::uint32_t receivedFirstTick, std::span<const std::uint32_t> received)
{
    const std::uint32_t end = EndTick();
    if (receivedFirstTick > end || end - receivedFirstTick >= received.size())
        return;
    const auto fresh = received.subspan(end - receivedFirstTick);
    inputs.insert(inputs.end(), fresh.begin(), fresh.end());
}

void InputStream::DropBelow(std::uint32_t tick)
{
    if (tick <= firstTick)
        return;
    const auto dropped = std::min<std::size_t>(tick - firstTick, inputs.size());
    inputs.erase(inputs.begin(), inputs.begin() + static_cast<std::ptrdiff_t>(dropped));
    firstTick += static_cast<std::uint32_t>(dropped);
}

void MergeChecksums(Checksums& into, const Checksums& from)
{
    for (const sTickChecksum& entry : from)
    {
        const auto place = std::ranges::lower_bound(into, entry.tick, {}, &sTickChecksum::tick);
        if (place == into.end() || place->tick != entry.tick)
            into.insert(place, entry);
    }
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

} // namespace Net
