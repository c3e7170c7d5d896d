#pragma once

#include "input/ControllerInterface.h"
#include "input/InputEvent.h"
#include "platform/window/Gamepads.h"

#include <functional>

namespace Input
{

/// One slot's pad.
class PadInputController final : public ControllerInterface
{
public:
    using KeyObserver = std::function<void(EventKind, Platform::PadKey)>;

    PadInputController();

    bool IsKeyboardAndMouse() const override { return false; }
    cHashedString GetGlyphFont() const override { return "xinput"_hash; }
    void AppendAxisGlyphs(Axis axis, std::wstring& glyphs) const override;
    void AppendButtonGlyphs(GameControl control, std::wstring& glyphs) const override;

    /// Takes the state polled `dt` seconds after the last, and reports each key that goes down, goes up or repeats.
    void Update(const Platform::sPadState& polled, float dt, const KeyObserver& report);

    /// Adds what is held, and what was pressed at any time since the presses were last forgotten.
    void MergeInto(sControllerState& state) const;
    void ForgetPresses() { pressed = 0; }

private:
    Platform::sPadState current;
    std::uint32_t pressed = 0;
    float untilRepeat = 0.0f;
};

/// The pads' bindings from "users/controller_settings.bin". A missing file is written, for the player to keep.
ControlBindings LoadPadBindings();

} // namespace Input
