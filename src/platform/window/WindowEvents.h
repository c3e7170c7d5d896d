#pragma once

#include "platform/window/KeyCode.h"

namespace Platform
{

enum class MouseButton
{
    Left = 1,
    Middle = 2,
    Right = 3,
};

/// Hears the keyboard and the mouse. Positions are window pixels from the top left.
class WindowListener
{
public:
    virtual ~WindowListener() = default;

    virtual void OnKey(KeyCode key, bool down, bool repeat) = 0;
    virtual void OnMouseButton(MouseButton button, bool down) = 0;
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnWheel(float notches) = 0;
    virtual void OnFocus(bool inFront) = 0;
};

/// Hands over everything that is waiting, on the main thread. False once the player has closed the window.
bool PumpEvents(WindowListener& listener);

} // namespace Platform
