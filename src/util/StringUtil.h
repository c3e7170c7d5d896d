#pragma once

#include <cstdarg>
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
