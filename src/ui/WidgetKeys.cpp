#include "ui/WidgetKeys.h"

#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"

namespace UI
{
namespace
{
using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

std::optional<Direction> PadDirection(PadKey key)
{
    switch (key)
    {
    case PadKey::DpadLeft:
    case PadKey::StickLeft:
        return Direction::Left;
    case PadKey::DpadRight:
    case PadKey::StickRight:
        return Direction::Right;
    case PadKey::DpadUp:
    case PadKey::StickUp:
        return Direction::Up;
    case PadKey::DpadDown:
    case PadKey::StickDown:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

std::optional<Direction> KeyboardDirection(KeyId key)
{
    switch (key)
    {
    case KeyId::Left:
        return Direction::Left;
    case KeyId::Right:
        return Direction::Right;
    case KeyId::Up:
        return Direction::Up;
    case KeyId::Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}
} // namespace

std::optional<Direction> DirectionOfKey(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return PadDirection(PadKey(event.key));
    if (Input::IsKeyboardEvent(event))
        return KeyboardDirection(KeyId(event.key));
    return std::nullopt;
}

bool IsPointerEvent(const Input::sInputEvent& event)
{
    return event.kind >= EventKind::PointerPress && event.kind <= EventKind::Wheel;
}

bool IsPressOrRepeat(const Input::sInputEvent& event)
{
    return event.kind == EventKind::PadPress || event.kind == EventKind::PadRepeat ||
           event.kind == EventKind::KeyPress || event.kind == EventKind::KeyRepeat;
}

bool IsConfirmRelease(const Input::sInputEvent& event)
{
    return (event.kind == EventKind::PadRelease || event.kind == EventKind::KeyRelease) && Input::IsAcceptInput(event);
}

bool IsBackClick(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return PadKey(event.key) == PadKey::Back || PadKey(event.key) == PadKey::B;
    return Input::IsKeyboardEvent(event) && KeyId(event.key) == KeyId::Escape;
}
} // namespace UI
