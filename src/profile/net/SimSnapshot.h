#pragma once

#include "util/DumpTree.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Net
{

class ILockstepGame;

/// The serialized game state of one tick, kept in case that tick turns out to be a desync.
struct SimSnapshot
{
    static constexpr std::uint32_t kFree = 0xFFFFFFFF;

    /// Restores the game from the snapshot the first time, to name every field, then writes "<tick>_.txt" there.
    void Dump(std::string_view folder, ILockstepGame& game);
    void Clear();

    std::uint32_t tick = kFree;
    std::uint32_t reserved = 0;
    cDumpTree dumpTree; ///< Empty until the snapshot is first dumped.
    std::vector<std::uint8_t> data;
};

} // namespace Net
