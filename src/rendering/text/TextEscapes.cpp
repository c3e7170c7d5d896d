#include "rendering/text/TextEscapes.h"

#include "input/ControllerInterface.h"

namespace
{

using Input::GameControl;
using enum Input::GameControl;

constexpr wchar_t kEscapeMark = L'|';
constexpr std::wstring_view kCurrencyName = L"$";
constexpr wchar_t kCurrencyGlyph = 0xE100;

/// A picture that does not follow the bindings.
struct sFixedEscape
{
    std::wstring_view name;
    wchar_t onKeyboard; ///< 0 for the keys of the directional pad.
    wchar_t onPad;
};

struct sAxisEscape
{
    std::wstring_view name;
    Input::Axis axis;
};

struct sButtonEscape
{
    std::wstring_view name;
    GameControl control;
};

// A name has nothing after it to end it, so each comes before those that it begins with.
constexpr sFixedEscape kFixedEscapes[] = {
    {L"SKIP", 0xE054, 0xE004}, {L"Z+", 0xE05D, 0xE009}, {L"Z-", 0xE05C, 0xE007}, {L"DP", 0, 0xE00F},
    {L"LMB", 0xE06C, L' '},    {L"MMB", 0xE06D, L' '},  {L"RMB", 0xE06E, L' '},
};
constexpr sAxisEscape kAxisEscapes[] = {{L"LH", Input::kLeftX}, {L"LV", Input::kLeftY}, {L"RH", Input::kRightX}};
constexpr sButtonEscape kButtonEscapes[] = {
    {L"START", Pause}, {L"BACK", Map}, {L"DU", Item1}, {L"DD", Item2}, {L"DL", Item3}, {L"DR", Item4}, {L"LU", Up},
    {L"LD", Down},     {L"LL", Left},  {L"LR", Right}, {L"LB", Aim},   {L"LT", Sneak}, {L"L", Skill1}, {L"RB", Hook},
    {L"RT", Run},      {L"R", Skill2}, {L"A", Jump},   {L"B", Use},    {L"X", Attack}, {L"Y", Throw},
};
constexpr GameControl kDirectionalPad[] = {Item1, Item3, Item4, Item2};

void Append(const sFixedEscape& escape, const Input::ControllerInterface& source, std::wstring& glyphs)
{
    if (!source.IsKeyboardAndMouse())
        glyphs += escape.onPad;
    else if (escape.onKeyboard)
        glyphs += escape.onKeyboard;
    else
        for (const auto control : kDirectionalPad)
            source.AppendButtonGlyphs(control, glyphs);
}

void Append(const sAxisEscape& escape, const Input::ControllerInterface& source, std::wstring& glyphs)
{
    source.AppendAxisGlyphs(escape.axis, glyphs);
}

void Append(const sButtonEscape& escape, const Input::ControllerInterface& source, std::wstring& glyphs)
{
    source.AppendButtonGlyphs(escape.control, glyphs);
}

} // namespace

std::size_t ReadEscape(std::wstring_view text, const Input::ControllerInterface* source, std::wstring& glyphs)
{
    if (!text.starts_with(kEscapeMark))
        return 0;

    const std::wstring_view rest = text.substr(1);
    if (rest.starts_with(kCurrencyName))
    {
        glyphs += kCurrencyGlyph;
        return 1 + kCurrencyName.size();
    }

    std::size_t length = 0;
    const auto search = [&](const auto& escapes) {
        for (const auto& escape : escapes)
        {
            if (length > 0 || !rest.starts_with(escape.name))
                continue;
            length = 1 + escape.name.size();
            if (source)
                Append(escape, *source, glyphs);
        }
    };
    search(kFixedEscapes);
    search(kAxisEscapes);
    search(kButtonEscapes);
    return length;
}
