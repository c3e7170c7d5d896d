#pragma once

#include <algorithm>
#include <cstdint>

/// The deterministic generator. Its whole state is one word, which snapshots save.
struct cRandom
{
    static constexpr std::uint32_t kDefaultSeed = 0x057670FD;

    std::uint32_t state = kDefaultSeed;

    /// Draws a uniform value from 0 to 1. The highest states reach 1, and pass it by a hair.
    constexpr double Next()
    {
        state = (state & 1u) * 1588635695u - (state >> 1) * 1117695901u;
        return state / 4294967291.0;
    }

    constexpr float NextFloat() { return float(Next()); }
};

namespace Util
{

constexpr float RandomRange(cRandom& random, float from, float to)
{
    return float(from + (double(to) - from) * random.Next());
}

constexpr float RandomSpread(cRandom& random, float centre, float spread)
{
    return RandomRange(random, centre - spread, centre + spread);
}

/// `probability` runs from 0 to 1.
constexpr bool RandomChance(cRandom& random, float probability)
{
    return probability > random.Next();
}

/// From 0 to count - 1; 0 for a count of 0.
constexpr std::uint32_t RandomIndex(cRandom& random, std::size_t count)
{
    const auto index = std::size_t(random.Next() * double(count));
    return std::uint32_t(count == 0 ? 0 : std::min(index, count - 1));
}

} // namespace Util
