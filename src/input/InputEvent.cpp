#include "input/InputEvent.h"

#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"

namespace Input
{
namespace
{

using Platform::PadKey;

bool Is(const sInputEvent& event, PadKey key)
{
    return IsControllerEvent(event) && PadKey(event.key) == key;
}

bool Is(const sInputEvent& event, KeyId key)
{
    return IsKeyboardEvent(event) && KeyId(event.key) == key;
}

} // namespace

bool IsControllerEvent(const sInputEvent& event)
{
    return event.kind >= EventKind::PadPress && event.kind <= EventKind::PadRepeat;
}

bool IsKeyboardEvent(const sInputEvent& event)
{
    return event.kind >= EventKind::KeyPress && event.kind <= EventKind::KeyRepeat;
}

bool IsPressEvent(const sInputEvent& event)
{
    return event.kind == EventKind::PadPress || event.kind == EventKind::KeyPress ||
           event.kind == EventKind::PointerPress;
}

bool IsReleaseEvent(const sInputEvent& event)
{
    return event.kind == EventKind::PadRelease || event.kind == EventKind::KeyRelease ||
           event.kind == EventKind::PointerRelease;
}

bool IsRepeatEvent(const sInputEvent& event)
{
    return event.kind == EventKind::PadRepeat || event.kind == EventKind::KeyRepeat;
}

bool IsNavigateUp(const sInputEvent& event)
{
    return Is(event, PadKey::StickUp) || Is(event, PadKey::DpadUp) || Is(event, KeyId::Up);
}

bool IsNavigateDown(const sInputEvent& event)
{
    return Is(event, PadKey::StickDown) || Is(event, PadKey::DpadDown) || Is(event, KeyId::Down);
}

bool IsNavigateLeft(const sInputEvent& event)
{
    return Is(event, PadKey::StickLeft) || Is(event, PadKey::DpadLeft) || Is(event, KeyId::Left);
}

bool IsNavigateRight(const sInputEvent& event)
{
    return Is(event, PadKey::StickRight) || Is(event, PadKey::DpadRight) || Is(event, KeyId::Right);
}

bool IsAcceptInput(const sInputEvent& event)
{
    return Is(event, PadKey::Start) || Is(event, PadKey::A) || Is(event, KeyId::Enter);
}

bool IsCancelInput(const sInputEvent& event)
{
    return Is(event, PadKey::Back) || Is(event, PadKey::B) || Is(event, KeyId::Escape) || Is(event, KeyId::Backspace);
}

bool IsAcceptReleased(const sInputEvent& event)
{
    return IsReleaseEvent(event) && IsAcceptInput(event);
}

bool IsCancelReleased(const sInputEvent& event)
{
    return IsReleaseEvent(event) && IsCancelInput(event);
}

} // namespace Input
