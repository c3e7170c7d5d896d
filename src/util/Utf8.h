#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Util
{

/// A byte that is not part of a valid sequence is taken as Latin-1.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view text);

/// The offset of the first byte that does not belong to a well-formed UTF-8 sequence: one that is cut short, overlong,
/// a surrogate or past U+10FFFF. `std::string_view::npos` when every byte does.
std::size_t FindInvalidUtf8(std::string_view bytes);

} // namespace Util
