#pragma once

#include <string>
#include <string_view>

namespace Input
{
class ControllerInterface;
}

/// The text as a label draws it for that controller: each escape such as "|BACK" in place of the glyphs of what the
/// controller binds to it.
std::wstring WithControllerGlyphs(std::wstring_view text, const Input::ControllerInterface& source);
