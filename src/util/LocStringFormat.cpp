#include "util/LocString.h"

#include <algorithm>
#include <cwchar>

namespace
{

constexpr std::size_t kMaxLength = 1024;

/// One "%-08.3lf" of a format.
struct sConversion
{
    std::wstring_view source;  ///< All of it.
    std::wstring_view options; ///< The percent sign, flags, width and precision.
    wchar_t type = 0;          ///< 0 when the format ends early.
};

sConversion ParseConversion(std::wstring_view format)
{
    std::size_t end = 1;
    const auto skip = [&](std::wstring_view characters, std::size_t most) {
        end = std::min({format.find_first_not_of(characters, end), end + most, format.size()});
    };
    // Three digits each for width and precision keep a field within the buffer.
    skip(L"-+ #0", 5);
    skip(L"0123456789", 3);
    skip(L".", 1);
    skip(L"0123456789", 3);
    const std::wstring_view options = format.substr(0, end);
    skip(L"hl", 2);
    return {format.substr(0, end + 1), options, end < format.size() ? format[end] : L'\0'};
}

bool IsOneOf(wchar_t type, std::wstring_view types)
{
    return types.find(type) != std::wstring_view::npos;
}

template <class T>
bool Append(std::wstring& out, const sConversion& conversion, std::wstring_view type, T value)
{
    wchar_t field[2 * kMaxLength];
    const std::wstring format = std::wstring(conversion.options).append(type);
    const int length = std::swprintf(field, std::size(field), format.c_str(), value);
    if (length >= 0)
        out.append(field, static_cast<std::size_t>(length));
    return length >= 0;
}

bool AppendValue(std::wstring& out, const sConversion& conversion, std::uint64_t value)
{
    if (conversion.type == L'c')
        return Append(out, conversion, L"lc", static_cast<std::wint_t>(value));
    const wchar_t type[] = {L'l', L'l', IsOneOf(conversion.type, L"di") ? L'u' : conversion.type, L'\0'};
    return IsOneOf(conversion.type, L"diuxXo") && Append(out, conversion, type, static_cast<unsigned long long>(value));
}

bool AppendValue(std::wstring& out, const sConversion& conversion, std::int64_t value)
{
    if (IsOneOf(conversion.type, L"di") || (conversion.type == L'u' && value < 0))
        return Append(out, conversion, L"lld", static_cast<long long>(value));
    return AppendValue(out, conversion, static_cast<std::uint64_t>(value));
}

bool AppendValue(std::wstring& out, const sConversion& conversion, double value)
{
    return IsOneOf(conversion.type, L"feEgG") && Append(out, conversion, {&conversion.type, 1}, value);
}

bool AppendValue(std::wstring& out, const sConversion& conversion, std::wstring_view value)
{
    return IsOneOf(conversion.type, L"sS") &&
           Append(out, conversion, L"ls", std::wstring(value.substr(0, kMaxLength)).c_str());
}

} // namespace

LocString LocString::Print(std::wstring_view format, std::initializer_list<sFormatArgument> arguments)
{
    std::wstring out;
    const sFormatArgument* next = arguments.begin();
    while (!format.empty() && out.size() < kMaxLength)
    {
        if (format.front() != L'%' || format.starts_with(L"%%"))
        {
            out += format.front();
            format.remove_prefix(format.front() == L'%' ? 2 : 1);
            continue;
        }
        const sConversion conversion = ParseConversion(format);
        const auto append = [&](auto value) { return AppendValue(out, conversion, value); };
        const bool takesArgument = next != arguments.end() && IsOneOf(conversion.type, L"cdiuxXofeEgGsS");
        if (!takesArgument || !std::visit(append, next++->value))
            out += conversion.source;
        format.remove_prefix(conversion.source.size());
    }
    out.resize(std::min(out.size(), kMaxLength));
    return FromWide(std::move(out));
}
