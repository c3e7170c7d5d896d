#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Util
{

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, std::va_list arguments);

/// ASCII only, whatever the locale.
std::string ToLowerCopy(std::string_view text);

/// How a text that should begin with an integer of 32 bits reads.
struct sIntegerText
{
    bool found = false; ///< The text begins with a number.
    bool fits = false;  ///< That number is within the range asked for.
    std::int32_t value = 0;
};

/// Reads the number that `text` begins with whole, however it is written: with a fraction, an exponent, as "nan" or
/// "inf". So "1e40" is out of range where "%d" would read 1, and "1e3" reads 1000; a fraction is dropped, as "%d" drops
/// it. A null text begins with no number.
sIntegerText ReadInteger(const char* text, std::int32_t lowest, std::int32_t highest);

/// The non-empty runs of `text` between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

} // namespace Util

/// Collects the debug texts of components.
class cStringBuilder
{
public:
    cStringBuilder& Append(std::string_view more);
    cStringBuilder& AppendInt(int number);
    cStringBuilder& AppendFloat(float number);

    std::string text;
};
