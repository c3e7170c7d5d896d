#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Util
{

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments)
{
    std::va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

sIntegerText ReadInteger(const char* text, std::int32_t lowest, std::int32_t highest)
{
    char* end = nullptr;
    const double whole = text ? std::trunc(std::strtod(text, &end)) : 0.0;
    if (end == text)
        return {};
    // Every integer of 32 bits is exact as a double; a NaN is within no range.
    if (!(whole >= double(lowest) && whole <= double(highest)))
        return {.found = true};
    return {.found = true, .fits = true, .value = std::int32_t(whole)};
}

std::string ToLowerCopy(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lowered;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;)
    {
        const std::size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace Util

cStringBuilder& cStringBuilder::Append(std::string_view more)
{
    text += more;
    return *this;
}

cStringBuilder& cStringBuilder::AppendInt(int number)
{
    return Append(Util::Format("%d", number));
}

cStringBuilder& cStringBuilder::AppendFloat(float number)
{
    return Append(Util::Format("%2.2f", number));
}
