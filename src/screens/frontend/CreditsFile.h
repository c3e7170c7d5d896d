#pragma once

#include "util/LocString.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// What credits.xml holds: how fast the credits scroll, and their lines in order.
struct sCredits
{
    enum class LineType : std::int32_t
    {
        Blank = 0,
        Header = 1,
        Single = 2,
        Double = 3,
    };

    struct sCreditLine
    {
        LineType type = LineType::Blank;
        LocString str;           ///< The text of header and single lines, the left text of double ones.
        LocString str2;          ///< The right text of double lines.
        std::int32_t offset = 0; ///< Scroll units from the start: the heights of all lines before it.
    };

    static constexpr const char* kFileName = "credits.xml";
    /// The largest file that the credits may have: room for some ten thousand lines.
    static constexpr std::uint64_t kLargestFileBytes = std::uint64_t{1} << 20;

    std::int32_t scrollSpeed = 0; ///< Scroll units a second.
    std::vector<sCreditLine> lines;
};
