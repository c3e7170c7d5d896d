#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

/// Reads a file's bytes and says whether it accepted them. It should also use what it loaded a little, so that a bad
/// index that slipped through is noticed.
using CorruptionLoader = std::function<bool(std::span<const std::uint8_t>)>;

struct sCorruptionOptions
{
    /// Off for a format in which a shortened file can still be a good one.
    bool truncationsMustFail = true;
    int mutations = 1000;
    /// Enforced under the address sanitizer, whose allocator can be watched.
    std::size_t maxAllocation = std::size_t{64} << 20;
};

namespace Corruption
{
inline thread_local std::size_t largestAllocation = 0;

inline void WatchAllocations()
{
#ifdef __SANITIZE_ADDRESS__
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) { largestAllocation = std::max(largestAllocation, size); },
        [](const volatile void*) {});
#endif
    largestAllocation = 0;
}

/// Flips a bit, replaces a byte, or plants a word that makes a nasty count, index or float.
inline void Mutate(std::vector<std::uint8_t>& bytes, std::mt19937& random)
{
    constexpr std::uint32_t kNastyWords[] = {0,          1,          0xFFFF,     0x00FFFFFF, 0x40000000, 0x7F7FFFFF,
                                             0x7F800000, 0x7FFFFFFF, 0x80000000, 0xFF7FFFFF, 0xFFFFFFFE, 0xFFFFFFFF};
    const std::size_t at = random() % bytes.size();
    switch (random() % 3)
    {
    case 0:
        bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        break;
    case 1:
        bytes[at] = static_cast<std::uint8_t>(random());
        break;
    default:
        std::memcpy(&bytes[at], &kNastyWords[random() % std::size(kNastyWords)],
                    std::min(sizeof(std::uint32_t), bytes.size() - at));
    }
}

inline bool TryLoad(const std::vector<std::uint8_t>& bytes, const CorruptionLoader& load,
                    const sCorruptionOptions& options, const std::string& what)
{
    SCOPED_TRACE(what);
    bool loaded = false;
    WatchAllocations();
    EXPECT_NO_THROW(loaded = load(bytes));
    EXPECT_LE(largestAllocation, options.maxAllocation);
    return loaded;
}
} // namespace Corruption

/// Feeds a loader a good file, every truncation of it and a fixed run of mutations of it. The good file must load; the
/// others must load or fail without a crash, an exception or a huge allocation. Keep the file small.
inline void ExpectSurvivesCorruption(std::span<const std::uint8_t> good, const CorruptionLoader& load,
                                     const sCorruptionOptions& options = {})
{
    ASSERT_FALSE(good.empty());
    ASSERT_TRUE(load(good)) << "the undamaged file must load";

    // Every attempt gets a block of exactly its size, so that the sanitizer sees a read past the end.
    for (std::size_t size = 0; size < good.size(); ++size)
    {
        const std::string what = "cut to " + std::to_string(size) + " bytes";
        const bool loaded = Corruption::TryLoad({good.data(), good.data() + size}, load, options, what);
        ASSERT_FALSE(loaded && options.truncationsMustFail) << "accepted a file " << what;
    }

    std::mt19937 random(1);
    for (int mutation = 0; mutation < options.mutations; ++mutation)
    {
        std::vector<std::uint8_t> bytes(good.begin(), good.end());
        for (int change = 0; change <= mutation % 3; ++change)
            Corruption::Mutate(bytes, random);
        Corruption::TryLoad(bytes, load, options, "mutation " + std::to_string(mutation));
    }
}
