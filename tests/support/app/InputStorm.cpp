#include "support/app/InputStorm.h"

#include <array>

namespace
{

using Platform::KeyCode;

/// The keys that the menus and the game answer, which most presses come from.
constexpr std::array kKeys{KeyCode::Enter,   KeyCode::Escape,   KeyCode::Up,   KeyCode::Down,      KeyCode::Left,
                           KeyCode::Right,   KeyCode::Space,    KeyCode::Tab,  KeyCode::Backspace, KeyCode::Shift,
                           KeyCode::Control, KeyCode::A,        KeyCode('D'),  KeyCode('W'),       KeyCode('S'),
                           KeyCode('E'),     KeyCode('Q'),      KeyCode('M'),  KeyCode('1'),       KeyCode('2'),
                           KeyCode::PageUp,  KeyCode::PageDown, KeyCode::Home, KeyCode::Delete,    KeyCode::F1};
constexpr std::uint32_t kLastPadKey = std::uint32_t(Platform::PadKey::StickLeft);
/// Pointers also stray a little outside the window.
constexpr int kMargin = 40;

/// Holds what was free and lets go of what was held; whether it is held now.
template <class T>
bool Toggle(std::set<T>& held, T value)
{
    if (held.insert(value).second)
        return true;
    held.erase(value);
    return false;
}

} // namespace

void InputStorm::Blow(WholeApp& app)
{
    const std::uint32_t roll = Below(100);
    if (roll < 14)
        ToggleKey(app);
    else if (roll < 20)
        TogglePad(app);
    else if (roll < 30)
        MovePointer(app);
    else if (roll < 33)
        TogglePointerButton(app);
    else if (roll < 34)
        app.App().GetInput().OnWheel(Below(2) ? 1.0f : -1.0f);
}

void InputStorm::ReleaseEverything(WholeApp& app)
{
    for (const KeyCode key : keys)
        app.Key(key, false);
    for (const Platform::PadKey key : padKeys)
        app.Pad(key, false);
    for (const Platform::MouseButton button : buttons)
        app.PointerButton(button, false);
    keys.clear();
    padKeys.clear();
    buttons.clear();
    app.Run(2);
}

/// Mostly the keys that do something, now and then any key at all.
void InputStorm::ToggleKey(WholeApp& app)
{
    const KeyCode key = Below(10) ? kKeys[Below(kKeys.size())] : KeyCode(1 + Below(255));
    app.Key(key, Toggle(keys, key));
}

void InputStorm::TogglePad(WholeApp& app)
{
    const auto key = Platform::PadKey(1 + Below(kLastPadKey));
    app.Pad(key, Toggle(padKeys, key));
}

void InputStorm::TogglePointerButton(WholeApp& app)
{
    const auto button = Platform::MouseButton(1 + Below(3));
    app.PointerButton(button, Toggle(buttons, button));
}

void InputStorm::MovePointer(WholeApp& app)
{
    app.MovePointer(int(Below(windowWidth + 2 * kMargin)) - kMargin, int(Below(windowHeight + 2 * kMargin)) - kMargin);
}
