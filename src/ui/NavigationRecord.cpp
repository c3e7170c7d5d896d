#include "ui/NavigationRecord.h"

#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "ui/DuloScreen.h"
#include "ui/LayoutReading.h"
#include "ui/WidgetInstance.h"

#include <algorithm>
#include <optional>

namespace UI
{
namespace
{

using Input::EventKind;
using Platform::PadKey;

std::optional<Direction> PadDirection(std::uint32_t key)
{
    switch (PadKey(key))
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

std::optional<Direction> KeyDirection(std::uint32_t key)
{
    switch (Input::KeyId(key))
    {
    case Input::KeyId::Left:
        return Direction::Left;
    case Input::KeyId::Right:
        return Direction::Right;
    case Input::KeyId::Up:
        return Direction::Up;
    case Input::KeyId::Down:
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

bool IsPressOrRepeat(EventKind kind)
{
    return kind == EventKind::PadPress || kind == EventKind::PadRepeat || kind == EventKind::KeyPress ||
           kind == EventKind::KeyRepeat;
}

std::optional<Direction> DirectionOf(const Input::sInputEvent& event)
{
    if (Input::IsControllerEvent(event))
        return PadDirection(event.key);
    if (Input::IsKeyboardEvent(event))
        return KeyDirection(event.key);
    return std::nullopt;
}

bool MoveFocus(WidgetInstance& instance, Direction direction)
{
    auto* screen = dynamic_cast<DuloScreen*>(&instance.GetScreen());
    return screen && screen->Navigate(direction);
}

} // namespace

bool NavigationRecord::Read(BinaryReader& reader)
{
    for (std::string& neighbour : neighbours)
        neighbour = reader.ReadString();
    const std::uint32_t count = reader.ReadCount(2 * sizeof(std::uint32_t));
    bindings.clear();
    bindings.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint32_t key = reader.ReadU32();
        bindings.push_back({key, cHashedString(reader.ReadU32())});
    }
    return reader.Ok();
}

cHashedString NavigationRecord::HandleInput(WidgetInstance& instance, const sInputRecord& record) const
{
    const Input::sInputEvent& event = record.event;
    cHashedString action;
    if (instance.IsFocused() && IsPressOrRepeat(event.kind))
    {
        if (const auto direction = DirectionOf(event); direction && MoveFocus(instance, *direction))
            action = "focus"_hash;
    }
    if (!Input::IsControllerEvent(event))
        return action;

    const auto binding = std::ranges::find(bindings, event.key, &sBinding::key);
    if (binding == bindings.end())
        return action;
    if (event.kind == EventKind::PadPress)
        pressedKeys.insert(event.key);
    else if (event.kind == EventKind::PadRelease && pressedKeys.erase(event.key) > 0)
        action = binding->action;
    return action;
}

} // namespace UI
