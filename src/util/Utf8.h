#pragma once

#include <string>
#include <string_view>

namespace Util
{

/// A byte that is not part of a valid sequence is taken as Latin-1.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view text);

} // namespace Util
