#pragma once

#include <cstdint>

/// An unsigned 32-bit value stored in groups of seven bits, low group first.
namespace Varint
{
constexpr int kMaxBytes = 5;
constexpr int kGroupBits = 7;
constexpr std::uint32_t kGroupMask = 0x7F;
constexpr std::uint32_t kMoreFollows = 0x80;
} // namespace Varint
