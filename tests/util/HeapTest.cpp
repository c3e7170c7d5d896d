#include "util/Heap.h"

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{
constexpr std::size_t kBudget = 1 << 20;

class HeapTest : public testing::Test
{
protected:
    HeapTest() { Heap::Init(HeapId::Movies, kBudget); }
    ~HeapTest() override { Heap::Clear(HeapId::Movies); }
};

TEST_F(HeapTest, BlocksAreAlignedSeparateAndFullyRefunded)
{
    std::vector<Heap::Ptr<std::uint8_t>> blocks;
    for (const std::size_t alignment : {4, 16, 256})
    {
        for (const std::size_t size : {0, 1, 8, 9, 500, 1024, 1025, 70000})
        {
            void* block = Heap::Allocate(HeapId::Movies, size, alignment);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
            EXPECT_GE(Heap::GetBlockSize(block), size);
            std::memset(block, static_cast<int>(blocks.size()), Heap::GetBlockSize(block));
            blocks.emplace_back(static_cast<std::uint8_t*>(block));
        }
    }
    for (std::size_t index = 0; index < blocks.size(); ++index)
        for (std::size_t byte = 0; byte < Heap::GetBlockSize(blocks[index].get()); ++byte)
            ASSERT_EQ(blocks[index].get()[byte], index);

    blocks.clear();
    EXPECT_EQ(Heap::GetAvailable(HeapId::Movies), kBudget);
}

TEST_F(HeapTest, ExhaustionGivesNullAndIsPrintedOnce)
{
    const Heap::Ptr<void> most(Heap::Allocate(HeapId::Movies, kBudget - 100));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Heap::Allocate(HeapId::Movies, 200), nullptr);
    EXPECT_EQ(Heap::Allocate(HeapId::Movies, SIZE_MAX), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Out of memory on heap 1. Requested( 200 ) Available( 100 )\n");
    EXPECT_NE(Heap::Ptr<void>(Heap::Allocate(HeapId::Movies, 64)), nullptr);
}

TEST_F(HeapTest, LeakReportNamesOnlyLiveBlocks)
{
    Heap::Free(Heap::Allocate(HeapId::Movies, 32, 8, MemoryTag::General, "freed"));
    const Heap::Ptr<void> small(Heap::Allocate(HeapId::Movies, 16, 8, MemoryTag::Graphics, "small"));
    const Heap::Ptr<void> large(Heap::Allocate(HeapId::Movies, 5000, 8, MemoryTag::General, "large"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(Heap::ReportLeaks(), 2u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Leak on heap 1: 16 bytes, tag 5, 'small'\nLeak on heap 1: 5000 bytes, tag 12, 'large'\n");
}

TEST_F(HeapTest, ThreadsShareAHeap)
{
    const auto churn = [] {
        for (std::size_t round = 0; round < 5000; ++round)
        {
            const std::size_t size = 1 + round % 1500;
            const Heap::Ptr<void> block(Heap::Allocate(HeapId::Movies, size));
            std::memset(block.get(), 0, size);
        }
    };
    {
        const std::jthread first(churn), second(churn), third(churn);
    }
    EXPECT_EQ(Heap::GetAvailable(HeapId::Movies), kBudget);
}
} // namespace
