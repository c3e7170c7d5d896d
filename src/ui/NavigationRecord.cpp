#include "ui/NavigationRecord.h"

#include "ui/DuloScreen.h"
#include "ui/LayoutReading.h"
#include "ui/WidgetInstance.h"
#include "ui/WidgetKeys.h"

#include <algorithm>

namespace UI
{
namespace
{

using Input::EventKind;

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
    if (instance.IsFocused() && IsPressOrRepeat(event))
    {
        if (const auto direction = DirectionOfKey(event); direction && MoveFocus(instance, *direction))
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
