#pragma once

#include "util/HashedString.h"

/// Tags of level edges that matter to navigation, besides those that physics knows.
namespace AI::EdgeTag
{
inline constexpr cHashedString kNoPath = "nopath"_hash;
inline constexpr cHashedString kOverhang = "overhang"_hash;
inline constexpr cHashedString kVent = "vent"_hash;
inline constexpr cHashedString kCrawlSpace{0x2E0820BB}; ///< Crawled along like a vent.
} // namespace AI::EdgeTag
