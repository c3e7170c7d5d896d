#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Input
{
class ControllerInterface;
}

/// Reads an escape such as "|START" from the front of the text, and appends the glyphs that it stands for on that
/// controller, which may be null. Gives the escape's length, or 0 when the text does not begin with one.
std::size_t ReadEscape(std::wstring_view text, const Input::ControllerInterface* source, std::wstring& glyphs);
