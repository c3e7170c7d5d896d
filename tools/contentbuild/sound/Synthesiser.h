#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ContentBuild
{

class cSourceValue;

inline constexpr int kSynthesiserRate = 24000;

/// Plays a recipe's "notes" for its "seconds", in mono. In a loop, what rings on past the end is heard at the start.
std::vector<float> Synthesise(const cSourceValue& recipe, bool loop);

/// A 16-bit wave file.
std::vector<std::uint8_t> EncodeWave(std::span<const float> samples);

} // namespace ContentBuild
