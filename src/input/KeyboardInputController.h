#pragma once

#include "input/ControllerInterface.h"
#include "input/KeyIds.h"
#include "platform/window/WindowEvents.h"

#include <bitset>

namespace Input
{

/// The keys that a new player finds.
ControlBindings KeyboardDefaultBindings();
/// Some key is bound to a movement control, and some key to pause.
bool CanMoveAndPause(const ControlBindings& bindings);

/// The keyboard and the mouse's buttons. The arrow keys always move, whatever is bound.
class KeyboardInputController final : public ControllerInterface
{
public:
    KeyboardInputController();

    bool IsKeyboardAndMouse() const override { return true; }
    cHashedString GetGlyphFont() const override { return "mousekeyboard"_hash; }
    void AppendAxisGlyphs(Axis axis, std::wstring& glyphs) const override;
    void AppendButtonGlyphs(GameControl control, std::wstring& glyphs) const override;

    /// The game control bound to the key, `GameControl::None` when none is.
    GameControl GetControlForKey(KeyId key) const;

    void SetKey(Platform::KeyCode key, bool down);
    void SetMouseButton(Platform::MouseButton button, bool down);
    void ReleaseAll();

    /// Adds what is held, and what was pressed at any time since the presses were last forgotten.
    void MergeInto(sControllerState& state) const;
    void ForgetPresses() { pressed = {}; }

private:
    struct sSwitches
    {
        std::bitset<Platform::kKeyCodeCount> keys;
        std::bitset<4> mouse;
    };

    bool IsActive(const sBinding& binding) const;
    bool IsActive(Platform::MouseButton button) const;

    sSwitches held;
    sSwitches pressed;
};

} // namespace Input
