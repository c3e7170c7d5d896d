#pragma once

#include "input/InputEvent.h"
#include "ui/WidgetInstance.h"

#include <optional>

// How navigation and the interactive kinds read the keys of an input event.
namespace UI
{
/// The direction of a pad or keyboard direction key, whatever the event does with it.
std::optional<Direction> DirectionOfKey(const Input::sInputEvent& event);
/// A press, release, move or wheel of the pointer.
bool IsPointerEvent(const Input::sInputEvent& event);
/// A press or a repeat of a pad button or a key.
bool IsPressOrRepeat(const Input::sInputEvent& event);
/// The release of an accept button or key, which confirms a list's selection.
bool IsConfirmRelease(const Input::sInputEvent& event);
/// A click that means "back": a pad's back or cancel button, or the escape key.
bool IsBackClick(const Input::sInputEvent& event);
} // namespace UI
