#pragma once

#include "util/Heap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Util
{

/// The contents of a file in a block of the main heap, followed by a zero byte.
class FileData
{
public:
    FileData() = default;
    /// Room for `size` bytes; false when the heap cannot give it.
    static FileData Allocate(std::uint64_t size);

    /// False for a file that could not be read; an empty file is true.
    explicit operator bool() const { return block != nullptr; }

    std::uint8_t* Data() { return block.get(); }
    std::size_t Size() const { return block ? size : 0; }
    std::span<const std::uint8_t> Bytes() const { return {block.get(), Size()}; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(block.get()), Size()}; }

private:
    Heap::Ptr<std::uint8_t> block;
    std::size_t size = 0;
};

} // namespace Util
