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

bool IsAcceptInput(const sInputEvent& event)
{
    return Is(event, PadKey::Start) || Is(event, PadKey::A) || Is(event, KeyId::Enter);
}

bool IsCancelInput(const sInputEvent& event)
{
    return Is(event, PadKey::Back) || Is(event, PadKey::B) || Is(event, KeyId::Escape) || Is(event, KeyId::Backspace);
}

} // namespace Input
