#include "platform/audio/EventSystem.h"

#include <algorithm>
#include <utility>

namespace Audio
{
namespace
{

/// The loopback output is mixed in steps no longer than this, so that streams and fades keep up with it.
constexpr float kLongestMixSeconds = 0.05f;

} // namespace

EventSystem::EventSystem(Output output, std::string mediaFolder)
    : mediaFolder(std::move(mediaFolder)), device(Device::Open(output)), library(device != nullptr)
{
}

Output EventSystem::GetOutput() const
{
    if (!device)
        return Output::Null;
    return device->IsLoopback() ? Output::Loopback : Output::Speakers;
}

void EventSystem::Update(float dt)
{
    library.CollectLoads();
    UpdateQueues(dt);
    if (GetOutput() == Output::Loopback)
        for (; dt > kLongestMixSeconds; dt -= kLongestMixSeconds)
            Advance(kLongestMixSeconds);
    Advance(dt);
    DeliverNotices();
}

void EventSystem::Advance(float dt)
{
    for (auto& [id, slot] : events)
        slot.event.Prepare(device.get(), library.GetFiles());
    if (GetOutput() == Output::Loopback)
        device->Mix(dt);
    for (auto& [id, slot] : events)
        if (slot.event.IsRunning() && !slot.event.Advance(dt))
            End(id, slot);
    std::erase_if(events, [](const auto& entry) { return entry.second.released && !entry.second.event.IsRunning(); });
}

/// A notice may call back in, and so add to the list.
void EventSystem::DeliverNotices()
{
    while (!notices.empty())
    {
        const auto [notice, id] = std::move(notices.front());
        notices.pop_front();
        notice(id);
    }
}

std::vector<float> EventSystem::TakeLoopbackOutput()
{
    return device ? device->TakeMixed() : std::vector<float>();
}

Result EventSystem::LoadProject(const std::string& fileName, ProjectId& id)
{
    sProject project;
    const Result result = project.Load(mediaFolder, fileName);
    id = result == Result::Ok ? library.Add(project) : ProjectId::None;
    return result;
}

void EventSystem::UnloadProject(ProjectId id)
{
    DropEventsOf(library.GetProjectSounds(id));
    library.Remove(id);
}

Result EventSystem::Load(std::string_view groupOrEvent)
{
    const std::vector<Sound*> group = library.GetGroupSounds(groupOrEvent);
    for (Sound* sound : group)
        library.BeginLoad(*sound);
    if (!group.empty())
        return Result::Ok;

    Sound* sound = library.FindEvent(groupOrEvent);
    if (sound)
        library.LoadNow(*sound);
    return sound ? Result::Ok : Result::UnknownEvent;
}

Result EventSystem::Unload(std::string_view groupOrEvent)
{
    std::vector<Sound*> sounds = library.GetGroupSounds(groupOrEvent);
    if (Sound* sound = sounds.empty() ? library.FindEvent(groupOrEvent) : nullptr)
        sounds.push_back(sound);
    DropEventsOf(sounds);
    for (Sound* sound : sounds)
        library.Unload(*sound);
    return sounds.empty() ? Result::UnknownEvent : Result::Ok;
}

void EventSystem::DropEventsOf(const std::vector<Sound*>& sounds)
{
    for (auto entry = events.begin(); entry != events.end();)
    {
        const bool doomed = std::ranges::find(sounds, &entry->second.event.GetSound()) != sounds.end();
        if (doomed)
            End(entry->first, entry->second);
        entry = doomed ? events.erase(entry) : std::next(entry);
    }
}

const Category* EventSystem::GetEventCategory(std::string_view name)
{
    const Sound* sound = library.FindEvent(name);
    return sound ? &sound->GetCategory() : nullptr;
}

Result EventSystem::CreateEvent(std::string_view name, EventId& id)
{
    id = EventId::None;
    const Sound* sound = library.FindEvent(name);
    if (!sound)
        return Result::UnknownEvent;
    if (sound->GetState() == Sound::State::Unloaded)
        return Result::NotLoaded;
    id = AddEvent(*sound);
    return Result::Ok;
}

EventId EventSystem::AddEvent(const Sound& sound, const Category* bus)
{
    const EventId id{++lastId};
    events.emplace(id, sSlot{Event(sound, bus)});
    return id;
}

const EventSystem::sSlot* EventSystem::FindHeld(EventId id) const
{
    const auto found = events.find(id);
    return found == events.end() || found->second.released ? nullptr : &found->second;
}

EventSystem::sSlot* EventSystem::FindHeld(EventId id)
{
    return const_cast<sSlot*>(std::as_const(*this).FindHeld(id));
}

bool EventSystem::IsRunning(EventId id) const
{
    const sSlot* slot = FindHeld(id);
    return slot && slot->event.IsRunning();
}

void EventSystem::Start(EventId id)
{
    sSlot* slot = FindHeld(id);
    if (!slot || (slot->event.IsRunning() && !slot->event.IsFading()))
        return;
    End(id, *slot);
    slot->event.Start();
}

void EventSystem::Stop(EventId id)
{
    if (sSlot* slot = FindHeld(id); slot && !slot->event.BeginFade())
        End(id, *slot);
}

void EventSystem::End(EventId id, sSlot& slot)
{
    if (slot.event.IsRunning() && slot.onFinished)
        notices.emplace_back(slot.onFinished, id);
    slot.event.End();
}

void EventSystem::Release(EventId id)
{
    if (sSlot* slot = FindHeld(id))
        slot->released = true;
}

Result EventSystem::SetParameter(EventId id, std::string_view name, float value)
{
    sSlot* slot = FindHeld(id);
    return slot ? slot->event.SetParameter(name, value) : Result::StaleId;
}

void EventSystem::SetFinishedNotice(EventId id, FinishedNotice notice)
{
    if (sSlot* slot = FindHeld(id))
        slot->onFinished = std::move(notice);
}

std::vector<const Event*> EventSystem::FindRunning(std::string_view name) const
{
    std::vector<const Event*> running;
    for (const auto& [id, slot] : events)
        if (slot.event.IsRunning() && slot.event.GetSound().GetDefinition().name == name)
            running.push_back(&slot.event);
    return running;
}

void EventSystem::StopCategory(const Category& category)
{
    for (auto& [id, slot] : events)
        if (slot.event.GetSound().GetCategory().IsWithin(category))
            End(id, slot);
}

bool EventSystem::IsCuePlaying(std::string_view name)
{
    return IsRunning(cue) && &FindHeld(cue)->event.GetSound() == library.FindCue(name);
}

Result EventSystem::PlayCue(std::string_view name)
{
    const Sound* sound = library.FindCue(name);
    if (!sound)
        return Result::UnknownEvent;
    StopCue();
    if (sound->GetState() == Sound::State::Failed)
        return Result::BadFile;
    cue = AddEvent(*sound, &musicBus);
    Start(cue);
    return Result::Ok;
}

void EventSystem::StopCue()
{
    Stop(cue);
    Release(cue);
}

Result EventSystem::SetReverb(const std::string& preset)
{
    const sReverb* reverb = library.FindReverb(preset);
    if (reverb && device)
        device->SetReverb(*reverb);
    return reverb ? Result::Ok : Result::UnknownPreset;
}

} // namespace Audio
