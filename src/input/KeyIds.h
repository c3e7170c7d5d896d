#pragma once

#include "platform/window/KeyCode.h"
#include "platform/window/WindowEvents.h"

#include <cstdint>
#include <string>

namespace Input
{

/// A key as input events and glyph fonts number it. docs/formats.md lists them all.
enum class KeyId : std::uint32_t
{
    None = 0,
    Enter = 1,
    Escape = 2,
    Backspace = 55,
    PrintScreen = 80,
    PageUp = 81,
    PageDown = 82,
    Up = 87,
    Left = 88,
    Right = 89,
    Down = 90,
};

/// In the font "mousekeyboard" a key's glyph is this plus its id; in the font "xinput", this plus the pad key.
inline constexpr wchar_t kFirstGlyph = 0xE000;

KeyId KeyIdFromVirtualKey(Platform::KeyCode key);
Platform::KeyCode VirtualKeyFromKeyId(KeyId id);

/// False, with nothing appended, for a key that has no glyph.
bool AppendKeyGlyph(KeyId id, std::wstring& glyphs);
void AppendMouseGlyph(Platform::MouseButton button, std::wstring& glyphs);

} // namespace Input
