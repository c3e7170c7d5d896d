#include "util/Heap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <set>
#include <utility>

#include <sanitizer/asan_interface.h>

namespace
{
constexpr std::size_t kSmallestPooledBlock = 8;
constexpr std::size_t kPoolCount = 8;
constexpr std::size_t kPoolAlignment = 16;
constexpr std::size_t kSlabSize = 64 * 1024;
constexpr std::uint8_t kNotPooled = 0xFF;
static_assert(kSmallestPooledBlock << (kPoolCount - 1) == Heap::kLargestPooledBlock);

/// Lies directly before every block.
struct alignas(kPoolAlignment) sHeader
{
    union {
        sHeader* nextFree;  ///< Of a pooled block that is not live.
        void* runtimeBlock; ///< Of a block that is not pooled.
    };
    const char* name;
    std::size_t size;
    HeapId heap;
    MemoryTag tag;
    std::uint8_t pool;
    bool live;
};

constexpr std::size_t RoundUp(std::size_t size, std::size_t alignment)
{
    return (size + alignment - 1) & ~(alignment - 1);
}

/// Blocks of one size, cut from slabs that are kept until the program ends.
class cSlabPool
{
public:
    sHeader* Take(std::size_t blockSize)
    {
        if (!firstFree)
            AddSlab(blockSize);
        return std::exchange(firstFree, firstFree->nextFree);
    }

    void Return(sHeader* header) { header->nextFree = std::exchange(firstFree, header); }

    const std::vector<const sHeader*>& Headers() const { return headers; }

private:
    void AddSlab(std::size_t blockSize)
    {
        const std::size_t stride = sizeof(sHeader) + RoundUp(blockSize, kPoolAlignment);
        std::byte* slab = slabs.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kSlabSize)).get();
        for (std::size_t offset = 0; offset + stride <= kSlabSize; offset += stride)
        {
            auto* header = new (slab + offset) sHeader{};
            ASAN_POISON_MEMORY_REGION(header + 1, stride - sizeof(sHeader));
            headers.push_back(header);
            Return(header);
        }
    }

    sHeader* firstFree = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    std::vector<const sHeader*> headers;
};

struct sHeap
{
    explicit sHeap(std::size_t initialBudget = 0) : budget(initialBudget) {}

    std::size_t Available() const { return budget - std::min(budget, used); }

    std::mutex mutex;
    std::size_t budget;
    std::size_t used = 0;
    bool failureReported = false;
    std::array<cSlabPool, kPoolCount> pools;
    std::set<const sHeader*> largeBlocks;
};

constexpr std::array kHeapIds{HeapId::Main, HeapId::Movies, HeapId::Particles};

sHeap& GetHeap(HeapId id)
{
    // Never destroyed, so that static objects may free their blocks in any order.
    static sHeap* const heaps = new sHeap[kHeapIds.size()]{sHeap(Heap::kMainBudget), sHeap(), sHeap()};
    return heaps[static_cast<std::size_t>(id)];
}

std::uint8_t PoolFor(std::size_t size, std::size_t alignment)
{
    if (size > Heap::kLargestPooledBlock || alignment > kPoolAlignment)
        return kNotPooled;
    return static_cast<std::uint8_t>(std::bit_width((std::max<std::size_t>(size, 1) - 1) / kSmallestPooledBlock));
}

sHeader* TakeLargeBlock(sHeap& heap, std::size_t size, std::size_t alignment)
{
    alignment = std::max(alignment, alignof(sHeader));
    const std::size_t lead = RoundUp(sizeof(sHeader), alignment);
    auto* start = static_cast<std::byte*>(std::aligned_alloc(alignment, lead + RoundUp(size, alignment)));
    if (!start)
        return nullptr;
    auto* header = new (start + lead - sizeof(sHeader)) sHeader{};
    header->runtimeBlock = start;
    heap.largeBlocks.insert(header);
    return header;
}

sHeader* TakeFromHeap(HeapId id, std::uint8_t pool, std::size_t size, std::size_t alignment)
{
    const std::size_t blockSize = pool == kNotPooled ? size : kSmallestPooledBlock << pool;
    sHeap& heap = GetHeap(id);
    const std::lock_guard guard(heap.mutex);
    sHeader* header = nullptr;
    if (blockSize <= heap.Available())
        header = pool == kNotPooled ? TakeLargeBlock(heap, size, alignment) : heap.pools[pool].Take(blockSize);
    if (!header)
        return nullptr;

    heap.used += blockSize;
    header->size = blockSize;
    header->heap = id;
    header->pool = pool;
    return header;
}

void ReturnToHeap(sHeader* header)
{
    sHeap& heap = GetHeap(header->heap);
    const std::lock_guard guard(heap.mutex);
    heap.used -= header->size;
    if (header->pool != kNotPooled)
    {
        heap.pools[header->pool].Return(header);
        return;
    }
    heap.largeBlocks.erase(header);
    std::free(header->runtimeBlock);
}

/// A few pooled blocks that one thread has freed and can take again without a lock. They stay charged to their heap.
class cThreadCache
{
public:
    sHeader* Take(HeapId id, std::uint8_t pool)
    {
        sShelf& shelf = shelves[static_cast<std::size_t>(id)][pool];
        if (!shelf.first)
            return nullptr;
        --shelf.count;
        return std::exchange(shelf.first, shelf.first->nextFree);
    }

    bool Keep(sHeader* header)
    {
        // The cache has no destructor of its own, since blocks may still be freed while a thread winds down.
        struct sCloser
        {
            ~sCloser() { cache->Close(); }
            cThreadCache* cache;
        };
        thread_local const sCloser closer{this};

        sShelf& shelf = shelves[static_cast<std::size_t>(header->heap)][header->pool];
        if (closed || shelf.count == kShelfCapacity)
            return false;
        ++shelf.count;
        header->nextFree = std::exchange(shelf.first, header);
        return true;
    }

    void Flush(HeapId id)
    {
        for (std::uint8_t pool = 0; pool < kPoolCount; ++pool)
            while (sHeader* header = Take(id, pool))
                ReturnToHeap(header);
    }

private:
    static constexpr int kShelfCapacity = 32;

    struct sShelf
    {
        sHeader* first = nullptr;
        int count = 0;
    };

    void Close()
    {
        closed = true;
        for (const HeapId id : kHeapIds)
            Flush(id);
    }

    std::array<std::array<sShelf, kPoolCount>, kHeapIds.size()> shelves;
    bool closed = false;
};

constinit thread_local cThreadCache threadCache;

sHeader* TakeOrReportFailure(HeapId id, std::uint8_t pool, std::size_t size, std::size_t alignment)
{
    if (sHeader* header = TakeFromHeap(id, pool, size, alignment))
        return header;
    threadCache.Flush(id);
    if (sHeader* header = TakeFromHeap(id, pool, size, alignment))
        return header;

    sHeap& heap = GetHeap(id);
    const std::lock_guard guard(heap.mutex);
    if (!std::exchange(heap.failureReported, true))
        std::fprintf(stderr, "Out of memory on heap %d. Requested( %zu ) Available( %zu )\n", static_cast<int>(id),
                     size, heap.Available());
    return nullptr;
}
} // namespace

void Heap::Init(HeapId id, std::size_t budget)
{
    threadCache.Flush(id);
    sHeap& heap = GetHeap(id);
    const std::lock_guard guard(heap.mutex);
    heap.budget = budget;
    heap.failureReported = false;
}

void Heap::Clear(HeapId id)
{
    Init(id, 0);
}

void* Heap::Allocate(HeapId id, std::size_t size, std::size_t alignment, MemoryTag tag, const char* name)
{
    const std::uint8_t pool = PoolFor(size, alignment);
    sHeader* header = pool == kNotPooled ? nullptr : threadCache.Take(id, pool);
    if (!header)
        header = TakeOrReportFailure(id, pool, size, alignment);
    if (!header)
        return nullptr;

    header->name = name;
    header->tag = tag;
    header->live = true;
    ASAN_UNPOISON_MEMORY_REGION(header + 1, header->size);
    return header + 1;
}

void Heap::Free(void* block)
{
    if (!block)
        return;
    sHeader* header = static_cast<sHeader*>(block) - 1;
    header->live = false;
    ASAN_POISON_MEMORY_REGION(block, header->size);
    if (header->pool == kNotPooled || !threadCache.Keep(header))
        ReturnToHeap(header);
}

std::size_t Heap::GetBlockSize(const void* block)
{
    return (static_cast<const sHeader*>(block) - 1)->size;
}

std::size_t Heap::GetAvailable(HeapId id)
{
    threadCache.Flush(id);
    sHeap& heap = GetHeap(id);
    const std::lock_guard guard(heap.mutex);
    return heap.Available();
}

std::vector<Heap::sLiveBlock> Heap::GetLiveBlocks(HeapId id)
{
    std::vector<sLiveBlock> blocks;
    const auto addLive = [&](const auto& headers) {
        for (const sHeader* header : headers)
            if (header->live)
                blocks.push_back({header->size, header->tag, header->name});
    };

    sHeap& heap = GetHeap(id);
    const std::lock_guard guard(heap.mutex);
    for (const cSlabPool& pool : heap.pools)
        addLive(pool.Headers());
    addLive(heap.largeBlocks);
    return blocks;
}

std::size_t Heap::ReportLeaks()
{
    std::size_t count = 0;
    for (const HeapId id : kHeapIds)
    {
        for (const sLiveBlock& block : GetLiveBlocks(id))
        {
            std::fprintf(stderr, "Leak on heap %d: %zu bytes, tag %d, '%s'\n", static_cast<int>(id), block.size,
                         static_cast<int>(block.tag), block.name);
            ++count;
        }
    }
    return count;
}
