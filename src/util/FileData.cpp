#include "util/FileData.h"

namespace Util
{

FileData FileData::Allocate(std::uint64_t size)
{
    FileData file;
    if (size >= Heap::kMainBudget)
        return file;
    constexpr std::size_t kAlignment = 8;
    file.block.reset(
        static_cast<std::uint8_t*>(Heap::Allocate(HeapId::Main, size + 1, kAlignment, MemoryTag::General, "file")));
    file.size = size;
    if (file)
        file.Data()[size] = 0;
    return file;
}

} // namespace Util
