#pragma once

#include <cstdint>

namespace Platform
{

/// A key, by the number that settings files store. A letter or a digit is its capital's ASCII code.
enum class KeyCode : std::uint8_t
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    PrintScreen = 44,
    Insert = 45,
    Delete = 46,
    Digit0 = '0',
    A = 'A',
    Numpad0 = 96,
    F1 = 112,
    Semicolon = 186,
    Equals = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    LeftBracket = 219,
    Backslash = 220,
    RightBracket = 221,
    Quote = 222,
};

inline constexpr int kKeyCodeCount = 256;

/// The key some places further along a run such as the digits.
constexpr KeyCode operator+(KeyCode first, int offset)
{
    return KeyCode(int(first) + offset);
}

} // namespace Platform
