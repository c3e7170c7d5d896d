#pragma once

#include "input/ControllerState.h"
#include "input/InputEvent.h"

namespace UI
{
class Button;
class Form;
} // namespace UI

/// The keyboard over a notice that the player accepts: with the accept button shown, the key bound to Jump closes
/// the notice with the button's click on its release, and any other key first brings the focus to the button with
/// "navigate". `control` is the game control that the key is bound to. True when the event was handled.
bool HandleNoticeKey(const UI::Form& notice, const UI::Button& acceptBtn, Input::GameControl control,
                     const Input::sInputEvent& event);
