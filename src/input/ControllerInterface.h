#pragma once

#include "input/ControlBindings.h"
#include "util/HashedString.h"

#include <string>

namespace Input
{

/// One device with its bindings. Text asks it for the glyphs that stand for game controls.
class ControllerInterface
{
public:
    explicit ControllerInterface(const ControlBindings& defaults) : defaults(defaults), bindings(defaults) {}
    virtual ~ControllerInterface() = default;

    virtual bool IsKeyboardAndMouse() const = 0;
    virtual cHashedString GetGlyphFont() const = 0;
    virtual void AppendAxisGlyphs(Axis axis, std::wstring& glyphs) const = 0;
    virtual void AppendButtonGlyphs(GameControl control, std::wstring& glyphs) const = 0;

    /// The bindings belong to the main thread.
    const ControlBindings& GetBindings() const { return bindings; }
    void SetBindings(const ControlBindings& newBindings) { bindings = newBindings; }
    const ControlBindings& GetDefaultBindings() const { return defaults; }
    void ResetBindings() { bindings = defaults; }
    /// The game control that the binding is the binding of; `GameControl::None` when none.
    GameControl FindControl(const sBinding& binding) const;

private:
    ControlBindings defaults;
    ControlBindings bindings;
};

/// Presses the control's button, or pushes the stick that it stands for all the way.
void ApplyControl(sControllerState& state, GameControl control);

/// Keeps the further of the axis's deflection and another.
void MergeAxis(sControllerState& state, Axis axis, float value);

/// Works out both sticks' levels and angles from the axes.
void QuantiseSticks(sControllerState& state);

} // namespace Input
