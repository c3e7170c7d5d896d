#include "input/KeyIds.h"

namespace Input
{
namespace
{

using Platform::KeyCode;

constexpr wchar_t kLeftMouseGlyph = 0xE06C;

/// Keys that follow one another in both numberings.
struct sIdRun
{
    int firstId;
    KeyCode firstKey;
    int length = 1;
};

constexpr sIdRun kIdRuns[] = {
    {1, KeyCode::Enter},           {2, KeyCode::Escape},       {3, KeyCode::Space},
    {4, KeyCode::A, 26},           {30, KeyCode::Digit0, 10},  {40, KeyCode::F1, 15},
    {55, KeyCode::Backspace},      {56, KeyCode::Insert, 2},   {58, KeyCode::Minus, 2},
    {60, KeyCode::End, 2},         {62, KeyCode::Tab},         {63, KeyCode::Shift, 3},
    {66, KeyCode::CapsLock},       {67, KeyCode::Numpad0, 10}, {77, KeyCode::Semicolon, 3},
    {80, KeyCode::PrintScreen},    {81, KeyCode::PageUp, 2},   {83, KeyCode::Backquote},
    {84, KeyCode::LeftBracket, 3}, {87, KeyCode::Up},          {88, KeyCode::Left},
    {89, KeyCode::Right},          {90, KeyCode::Down},        {91, KeyCode::Quote},
    {94, KeyCode::Slash},
};

} // namespace

KeyId KeyIdFromVirtualKey(KeyCode key)
{
    for (const sIdRun& run : kIdRuns)
        if (const int offset = int(key) - int(run.firstKey); offset >= 0 && offset < run.length)
            return KeyId(run.firstId + offset);
    return KeyId::None;
}

KeyCode VirtualKeyFromKeyId(KeyId id)
{
    for (const sIdRun& run : kIdRuns)
        if (const auto offset = std::int64_t(id) - run.firstId; offset >= 0 && offset < run.length)
            return run.firstKey + int(offset);
    return KeyCode::None;
}

bool AppendKeyGlyph(KeyId id, std::wstring& glyphs)
{
    if (VirtualKeyFromKeyId(id) == KeyCode::None)
        return false;
    glyphs += wchar_t(kFirstGlyph + int(id));
    return true;
}

void AppendMouseGlyph(Platform::MouseButton button, std::wstring& glyphs)
{
    glyphs += wchar_t(kLeftMouseGlyph + int(button) - int(Platform::MouseButton::Left));
}

} // namespace Input
