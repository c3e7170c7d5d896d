#include "sound/FenkSound.h"

#include "platform/audio/EventSystem.h"
#include "util/Log.h"

#include <algorithm>

using Audio::EventId;

EventId FenkSound::CreateEvent(const std::string& name)
{
    EventId event{};
    LogResult(system->CreateEvent(name, event), name);
    return event;
}

EventId FenkSound::CreateOneShot(const std::string& name)
{
    const EventId event = CreateEvent(name);
    if (event == EventId::None)
        LogNotPlayed("Could not play", name);
    return event;
}

void FenkSound::StartAndRelease(EventId event)
{
    system->Start(event);
    system->Release(event);
}

void FenkSound::StopAndRelease(EventId event)
{
    system->Stop(event);
    system->Release(event);
}

void FenkSound::SetParameter(EventId event, std::string_view name, float value)
{
    if (system->SetParameter(event, name, value) == Audio::Result::BadValue)
        LogInfo(LogChannel::Game, "Audio param set error");
}

void FenkSound::SetEventPanDistanceFilter(EventId event, float pan, float filter, float distance)
{
    SetParameter(event, "pan", pan);
    SetParameter(event, "distance", distance);
    SetParameter(event, "filter", filter);
}

void FenkSound::Place(EventId event, const Placement& placement)
{
    const float pan = viewHalfExtent.x > 0.0f ? (placement.position.x - listener.x) / viewHalfExtent.x : 0.0f;
    SetEventPanDistanceFilter(event, pan, placement.filter, placement.distance);
}

void FenkSound::PlayEvent(const std::string& name)
{
    const Lock lock(mutex);
    StartAndRelease(CreateOneShot(name));
}

void FenkSound::PlayEventWithVolume(const std::string& name, float volume)
{
    const Lock lock(mutex);
    const EventId event = CreateOneShot(name);
    SetParameter(event, "volume", volume);
    StartAndRelease(event);
}

void FenkSound::PlayEventAt(const std::string& name, const Placement& placement)
{
    const Lock lock(mutex);
    const EventId event = CreateOneShot(name);
    Place(event, placement);
    StartAndRelease(event);
}

void FenkSound::PlayKeyedEvent(cHashedString key, const std::string& name)
{
    const Lock lock(mutex);
    StopKeyedEvent(key);
    const EventId event = name.empty() ? EventId::None : CreateEvent(name);
    if (event == EventId::None)
        return;
    system->Start(event);
    keyedEvents[key] = event;
}

void FenkSound::StopKeyedEvent(cHashedString key)
{
    const Lock lock(mutex);
    if (const auto held = keyedEvents.find(key); held != keyedEvents.end())
        StopAndRelease(held->second);
}

bool FenkSound::HasKeyedEvent(cHashedString key) const
{
    const Lock lock(mutex);
    return keyedEvents.contains(key);
}

void FenkSound::SetKeyedEventParameter(cHashedString key, const std::string& parameter, float value)
{
    const Lock lock(mutex);
    if (const auto held = keyedEvents.find(key); held != keyedEvents.end())
        SetParameter(held->second, parameter, value);
    else
        LogInfo(LogChannel::Game, "Could not find named sound %s to set parameter %s", "UNK", parameter.c_str());
}

const std::vector<FenkSound::sItemEvent>& FenkSound::GetItemEvents(Sim::ItemId item) const
{
    static const std::vector<sItemEvent> none;
    const auto found = itemEvents.find(item);
    return found == itemEvents.end() ? none : found->second;
}

void FenkSound::StartItemEvent(Sim::ItemId item, const std::string& name, const Placement& placement,
                               bool followsSymbol)
{
    const Lock lock(mutex);
    if (std::ranges::count(GetItemEvents(item), cHashedString(name), &sItemEvent::name) > 0)
        return;
    const EventId event = CreateEvent(name);
    if (event == EventId::None)
        return;
    itemEvents[item].push_back({cHashedString(name), event, followsSymbol});
    Place(event, placement);
    system->Start(event);
}

void FenkSound::StopItemEvent(const std::string& name, Sim::ItemId item)
{
    const Lock lock(mutex);
    const auto found = itemEvents.find(item);
    if (found == itemEvents.end())
        return;

    std::vector<sItemEvent>& loops = found->second;
    if (const auto loop = std::ranges::find(loops, cHashedString(name), &sItemEvent::name); loop != loops.end())
    {
        StopAndRelease(loop->event);
        loops.erase(loop);
    }
    if (loops.empty())
        itemEvents.erase(found);
}

void FenkSound::PauseItemEvents(Sim::ItemId item)
{
    const Lock lock(mutex);
    for (const sItemEvent& loop : GetItemEvents(item))
        system->Stop(loop.event);
}

void FenkSound::ResumeItemEvents(Sim::ItemId item)
{
    const Lock lock(mutex);
    for (const sItemEvent& loop : GetItemEvents(item))
        system->Start(loop.event);
}

void FenkSound::ReleaseItemEvents(Sim::ItemId item)
{
    const Lock lock(mutex);
    for (const sItemEvent& loop : GetItemEvents(item))
        StopAndRelease(loop.event);
    itemEvents.erase(item);
}

void FenkSound::UpdateItemEvents(Sim::ItemId item, const Placement& body, const Placement& symbol)
{
    const Lock lock(mutex);
    for (const sItemEvent& loop : GetItemEvents(item))
        Place(loop.event, loop.followsSymbol ? symbol : body);
}

void FenkSound::StopAllEvents()
{
    const Lock lock(mutex);
    for (const auto& [key, event] : keyedEvents)
        StopAndRelease(event);
    while (!itemEvents.empty())
        ReleaseItemEvents(itemEvents.begin()->first);
}

void FenkSound::PlayMusicCue(const std::string& name)
{
    const Lock lock(mutex);
    if (!system->HasCue(name))
        return LogNotPlayed("Could not find music cue", name);
    if (!system->IsCuePlaying(name) && system->PlayCue(name) != Audio::Result::Ok)
        LogNotPlayed("Could not start music with cue", name);
}

void FenkSound::StopMusic()
{
    const Lock lock(mutex);
    system->StopCue();
}

void FenkSound::SetMusicParameter(const std::string& name, float value)
{
    const Lock lock(mutex);
    if (float* parameter = system->FindMusicParameter(name))
        *parameter = value;
}
