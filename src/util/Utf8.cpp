#include "util/Utf8.h"

#include <bit>
#include <cstdint>

namespace Util
{
namespace
{

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;
constexpr wchar_t kFirstSurrogate = 0xD800;
constexpr wchar_t kLastSurrogate = 0xDFFF;
constexpr std::uint32_t kContinuationMark = 0x80;
constexpr std::uint32_t kPayloadMask = 0x3F;
constexpr int kPayloadBits = 6;

int EncodedLength(std::uint32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/// Decodes the first character and answers how many bytes it took.
std::size_t DecodeOne(std::string_view bytes, wchar_t& out)
{
    const auto lead = static_cast<std::uint8_t>(bytes.front());
    out = lead;
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || bytes.size() < static_cast<std::size_t>(length))
        return 1;

    std::uint32_t code = lead & (0x7Fu >> length);
    for (const char byte : bytes.substr(1, length - 1))
    {
        if (std::countl_one(static_cast<std::uint8_t>(byte)) != 1)
            return 1;
        code = code << kPayloadBits | (byte & kPayloadMask);
    }
    if (code > kLastCodePoint || EncodedLength(code) != length)
        return 1;
    out = static_cast<wchar_t>(code);
    return length;
}

} // namespace

std::wstring Widen(std::string_view utf8)
{
    std::wstring text;
    text.reserve(utf8.size());
    while (!utf8.empty())
    {
        text += L'\0';
        utf8.remove_prefix(DecodeOne(utf8, text.back()));
    }
    return text;
}

std::size_t FindInvalidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();)
    {
        if (static_cast<std::uint8_t>(bytes[at]) < kContinuationMark)
        {
            ++at;
            continue;
        }
        wchar_t code = 0;
        const std::size_t length = DecodeOne(bytes.substr(at), code);
        if (length == 1 || (code >= kFirstSurrogate && code <= kLastSurrogate))
            return at;
        at += length;
    }
    return std::string_view::npos;
}

std::string Narrow(std::wstring_view text)
{
    std::string bytes;
    for (const wchar_t character : text)
    {
        const std::uint32_t code = static_cast<std::uint32_t>(character) <= kLastCodePoint ? character : '?';
        const int length = EncodedLength(code);
        const std::uint32_t leadMark = length == 1 ? 0 : 0xFF00u >> length;
        int shift = (length - 1) * kPayloadBits;
        bytes += static_cast<char>(leadMark | code >> shift);
        while ((shift -= kPayloadBits) >= 0)
            bytes += static_cast<char>(kContinuationMark | (code >> shift & kPayloadMask));
    }
    return bytes;
}

} // namespace Util
