#include "sim/physics/MotionPath.h"

#include "util/CurveLua.h"
#include "util/LuaObject.h"
#include "util/Serializer.h"

#include <algorithm>

namespace Sim
{
namespace
{

template <typename Key, typename SerializeValue>
void SerializeKeys(cSerializer& serializer, std::string_view name, std::vector<Key>& keys,
                   SerializeValue serializeValue)
{
    serializer.BeginGroup(name);
    keys.resize(serializer.SerializeCount(keys.size()));
    for (Key& key : keys)
    {
        serializer.Serialize("time", key.time);
        serializeValue(key);
    }
    serializer.EndGroup();
}

void ReadEvents(const LuaObject& list, std::vector<sMotionPathEvent>& events)
{
    if (!list.IsTable())
        return;
    events.clear();
    for (const LuaObject& entry : list.Array())
    {
        if (sMotionPathEvent event; entry.Get("time", event.time) && entry.Get("val", event.name))
            events.push_back(event);
    }
}

} // namespace

void sMotionPath::Serialize(cSerializer& serializer)
{
    serializer.Serialize("startDelay", startDelay);
    serializer.Serialize("endDelay", endDelay);
    serializer.Serialize("duration", duration);
    SerializeKeys(serializer, "aim", aim.keys, [&](auto& key) { serializer.Serialize("angle", key.value); });
    SerializeKeys(serializer, "position", position.keys, [&](auto& key) {
        serializer.Serialize("x", key.value.x);
        serializer.Serialize("y", key.value.y);
        serializer.Serialize("z", key.value.z);
    });
    SerializeKeys(serializer, "events", events, [&](auto& event) { serializer.Serialize("name", event.name); });
    serializer.Serialize("hasLocalTimeline", hasLocalTimeline);
    serializer.Serialize("groupTimeline", groupTimeline);
    serializer.Serialize("aimOutside", aimOutside);
    serializer.Serialize("positionOutside", positionOutside);
    serializer.Serialize("lastEvent", lastEvent);
}

void ReadMotionPath(const LuaObject& table, sMotionPath& path)
{
    table.Get("startdelay", path.startDelay);
    table.Get("enddelay", path.endDelay);
    table.Get("duration", path.duration);
    LoadEnvelope(table["aim"], path.aim);
    LoadEnvelope(table["position"], path.position);
    ReadEvents(table["events"], path.events);
    table.Get("haslocaltimeline", path.hasLocalTimeline);
    table.Get("grouptimeline", path.groupTimeline);
}

void EvaluateMotionPath(sMotionPath& path, float time, float& aim, Vect2& position)
{
    const float curveTime = time - path.startDelay;
    path.aimOutside = !path.aim.Evaluate(curveTime, aim);

    Vect3 point{position.x, position.y, 0.0f};
    path.positionOutside = !path.position.Evaluate(curveTime, point);
    position = {point.x, point.y};
}

cHashedString FindMotionPathEvent(std::span<const sMotionPathEvent> events, float time, float dt)
{
    if (events.empty())
        return {};
    const auto upcoming = std::ranges::lower_bound(events, time + dt, {}, &sMotionPathEvent::time);
    if (upcoming == events.begin())
        return upcoming->name;
    const auto due = std::ranges::lower_bound(events, time - dt, {}, &sMotionPathEvent::time);
    return due < upcoming ? due->name : cHashedString{};
}

} // namespace Sim
