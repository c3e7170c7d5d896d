#include <array>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "util/Heap.h"

namespace
{
/// Takes 64 blocks of mixed small sizes, then returns them.
template <class Allocate, class Free>
void Churn(benchmark::State& state, Allocate allocate, Free free)
{
    std::array<void*, 64> blocks;
    for (auto _ : state)
    {
        for (std::size_t index = 0; index < blocks.size(); ++index)
            blocks[index] = allocate(16 + index * 15);
        benchmark::DoNotOptimize(blocks);
        for (void* block : blocks)
            free(block);
    }
}

void PooledHeap(benchmark::State& state)
{
    Churn(
        state, [](std::size_t size) { return Heap::Allocate(HeapId::Main, size); }, Heap::Free);
}

void Malloc(benchmark::State& state)
{
    Churn(
        state, [](std::size_t size) { return std::malloc(size); }, [](void* block) { std::free(block); });
}
} // namespace

BENCHMARK(PooledHeap)->Name("foundation/heap_pooled");
BENCHMARK(Malloc)->Name("foundation/heap_malloc");
