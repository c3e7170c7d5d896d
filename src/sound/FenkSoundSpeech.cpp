#include "sound/FenkSound.h"

#include "platform/audio/EventSystem.h"
#include "util/Log.h"
#include "util/StartupOptions.h"

#include <algorithm>
#include <utility>

using Audio::EventId;
using Audio::QueueId;

namespace
{

constexpr float kSecondsPerMs = 0.001f;

sCaptionList OrNone(const sCaptionList* captions)
{
    return captions ? *captions : sCaptionList();
}

bool UsesMix(const std::string& mix)
{
    return !mix.empty() && !StartupOptions().noSound;
}

} // namespace

void FenkSound::SetSpeechCallbacks(SpeechCallback onStart, SpeechCallback onEnd)
{
    const Lock lock(mutex);
    onSpeechStart = std::move(onStart);
    onSpeechEnd = std::move(onEnd);
}

void FenkSound::PlaySpeech(const sCaptionList* captions, const std::string& mix, Sim::ItemId speaker,
                           const std::string& name, const Placement& placement)
{
    const Lock lock(mutex);
    const EventId event = name.empty() ? EventId::None : CreateEvent(name);
    if (event == EventId::None)
        return LogNotPlayed("Could not play speech", name);
    if (!TryStartCooldown(name))
        return system->Release(event);

    StopSpeech(speaker);
    FinishStoppedLines(speaker);
    Place(event, placement);
    system->Start(event);
    speechLines[speaker] = event;
    BeginLine(event, {speaker, OrNone(captions), mix, false, name});
}

bool FenkSound::TryStartCooldown(const std::string& eventName)
{
    const std::string& category = system->GetEventCategory(eventName)->GetName();
    if (!speechController.IsCategoryReady(category))
    {
        LogInfo(LogChannel::Sound, "Still waiting on sound category cooldown for sound %s", eventName.c_str());
        return false;
    }
    speechController.StartCooldown(category);
    return true;
}

void FenkSound::StopSpeech(Sim::ItemId speaker)
{
    const Lock lock(mutex);
    if (const auto line = speechLines.extract(speaker))
        StopAndRelease(line.mapped());
    if (SpeechQueueHasSpeaker(speaker))
        ReleaseSpeechQueue();
}

void FenkSound::BeginLine(EventId event, const sEventInstance& line)
{
    if (!line.captions.IsEmpty())
    {
        SetCaptions(&line.captions);
        captionedLine = event;
    }
    if (UsesMix(line.mix))
        mixStack.PushMix(line.mix);
    startedLines.emplace(event, line);
    system->SetFinishedNotice(event, [this](EventId finished) { OnEventFinished(finished); });
    if (onSpeechStart)
        onSpeechStart(line.owner, line.name);
}

/// A line that is cut short takes a while to end, and must not report its speaker silent during the next one.
void FenkSound::FinishStoppedLines(Sim::ItemId speaker)
{
    std::vector<EventId> stopped;
    for (const auto& [event, line] : startedLines)
        if (line.owner == speaker && !system->IsHeld(event))
            stopped.push_back(event);
    for (const EventId event : stopped)
        OnEventFinished(event);
}

void FenkSound::OnEventFinished(EventId event)
{
    const auto record = startedLines.extract(event);
    if (!record)
        return;
    const sEventInstance& line = record.mapped();
    if (std::erase_if(speechLines, [event](const auto& entry) { return entry.second == event; }) > 0)
        system->Release(event);

    if (UsesMix(line.mix))
        mixStack.PopMix(line.mix);
    if (onSpeechEnd)
        onSpeechEnd(line.owner, line.name);
    if (captionedLine == event && line.captions.LastsUntilLineEnds())
        SetCaptions(nullptr);
}

void FenkSound::QueueSpeech(Sim::ItemId speaker, std::int32_t delayMs, const std::string& name,
                            const sCaptionList* captions)
{
    const Lock lock(mutex);
    OpenQueue(speechQueue, true);
    Enqueue(speechQueue, {speaker, OrNone(captions), {}, false, name}, delayMs);
}

void FenkSound::QueueEvent(const std::string& mix, const sCaptionList* captions, const std::string& name,
                           bool notPositional, std::int32_t delayMs)
{
    const Lock lock(mutex);
    OpenQueue(eventQueue, false);
    Enqueue(eventQueue, {Sim::kNoItem, OrNone(captions), mix, notPositional, name}, delayMs);
}

void FenkSound::OpenQueue(sQueueSlot& slot, bool paused)
{
    if (slot.queue != QueueId::None)
        return;
    slot.queue = system->CreateQueue([this, &slot](EventId event) { OnQueueEntry(slot, event); });
    system->SetQueuePaused(slot.queue, paused);
}

void FenkSound::Enqueue(sQueueSlot& slot, sEventInstance line, std::int32_t delayMs)
{
    const Audio::Result result = system->AddToQueue(slot.queue, line.name, float(delayMs) * kSecondsPerMs);
    if (result == Audio::Result::Ok)
        return slot.pending.push_back(std::move(line));
    LogResult(result, line.name);
    LogNotPlayed("Could not play", line.name);
}

void FenkSound::OnQueueEntry(sQueueSlot& slot, EventId event)
{
    const sEventInstance line = std::move(slot.pending.front());
    slot.pending.pop_front();
    PlaceQueueEvent(slot, event, line.owner == Sim::kNoItem);
    FinishStoppedLines(line.owner);
    if (system->IsHeld(event))
        BeginLine(event, line);
}

void FenkSound::SetSpeechQueuePosition(const Placement& placement)
{
    const Lock lock(mutex);
    if (speechQueue.queue == QueueId::None)
        return;
    system->SetQueuePaused(speechQueue.queue, false);
    speechQueue.placement = placement;
}

void FenkSound::UpdateQueuePosition(Queue queue, const Placement& placement, bool positional)
{
    const Lock lock(mutex);
    sQueueSlot& slot = queue == Queue::Speech ? speechQueue : eventQueue;
    slot.placement = placement;
    slot.notPositional = !positional;
    if (const auto line = startedLines.find(system->GetQueueEvent(slot.queue)); line != startedLines.end())
        PlaceQueueEvent(slot, line->first, line->second.notPositional);
}

void FenkSound::PlaceQueueEvent(const sQueueSlot& slot, EventId event, bool centred)
{
    if (centred || slot.notPositional)
        SetEventPanDistanceFilter(event, 0.0f, 0.0f, 0.0f);
    else
        Place(event, slot.placement);
}

bool FenkSound::SpeechQueueHasSpeaker(Sim::ItemId speaker) const
{
    const Lock lock(mutex);
    return std::ranges::count(speechQueue.pending, speaker, &sEventInstance::owner) > 0;
}

void FenkSound::ReleaseSpeechQueue()
{
    const Lock lock(mutex);
    ReleaseQueue(speechQueue);
}

void FenkSound::ReleaseEventQueue()
{
    const Lock lock(mutex);
    ReleaseQueue(eventQueue);
}

bool FenkSound::HasQueuedEvent(const std::string& name) const
{
    const Lock lock(mutex);
    if (eventQueue.queue == QueueId::None)
        return false;
    if (std::ranges::count(eventQueue.pending, name, &sEventInstance::name) > 0)
        return true;
    const auto line = startedLines.find(system->GetQueueEvent(eventQueue.queue));
    return line != startedLines.end() && line->second.name == name;
}

void FenkSound::ReleaseQueue(sQueueSlot& slot)
{
    if (slot.queue == QueueId::None)
        return;
    system->ReleaseQueue(std::exchange(slot.queue, QueueId::None));
    slot.pending.clear();
    SetCaptions(nullptr);
}

void FenkSound::SetCaptions(const sCaptionList* captions)
{
    const Lock lock(mutex);
    currentCaptions = OrNone(captions);
    captionedLine = EventId::None;
    captionClock = 0.0f;
}

LocString FenkSound::GetCurrentCaption() const
{
    const Lock lock(mutex);
    float end = 0.0f;
    for (std::size_t i = 0; i < sCaptionList::kMaxCount; ++i)
    {
        end += currentCaptions.durations[i];
        if (end > captionClock)
            return currentCaptions.texts[i];
    }
    return {};
}

bool FenkSound::IsVoicePaused() const
{
    const Lock lock(mutex);
    return voicePaused;
}
