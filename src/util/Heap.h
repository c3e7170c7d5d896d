#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

enum class HeapId : std::uint8_t
{
    Main = 0,
    Movies = 1,
    Particles = 2
};

/// What a block is for, as shown in the leak report.
enum class MemoryTag : std::uint8_t
{
    Graphics = 5,
    Lua = 7,
    Animation = 8,
    Sound = 9,
    General = 12
};

/// Raw blocks under a budget. A heap is an account, not an address range: small blocks come from slab pools and the
/// rest from the runtime. Blocks may be taken and freed on any thread.
namespace Heap
{
constexpr std::size_t kMainBudget = 0x1A600000;
constexpr std::size_t kLargestPooledBlock = 1024;

struct sLiveBlock
{
    std::size_t size;
    MemoryTag tag;
    const char* name;
};

/// Gives a heap its budget. The main heap has one from the start; the others have no memory until then.
void Init(HeapId heap, std::size_t budget);
/// Leaves a heap without memory. Blocks still out can be freed later.
void Clear(HeapId heap);

/// Null when the heap has no room; the first such failure of a heap is printed. `alignment` is a power of two, and
/// `name` must outlive the block.
void* Allocate(HeapId heap, std::size_t size, std::size_t alignment = 8, MemoryTag tag = MemoryTag::General,
               const char* name = "");
/// Returns a block to the heap it came from. Null is ignored.
void Free(void* block);
/// The usable size of a block, at least what was asked for.
std::size_t GetBlockSize(const void* block);

std::size_t GetAvailable(HeapId heap);
/// Like the leak report, only for when no other thread is using the heap.
std::vector<sLiveBlock> GetLiveBlocks(HeapId heap);
/// Prints every block that any heap still holds, and returns how many there are.
std::size_t ReportLeaks();

struct sDeleter
{
    void operator()(void* block) const { Free(block); }
};

/// Owns a block of trivially destructible data.
template <class T>
using Ptr = std::unique_ptr<T, sDeleter>;
} // namespace Heap
