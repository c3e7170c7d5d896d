#pragma once

#include "platform/audio/Event.h"
#include "platform/audio/Library.h"
#include "platform/audio/Types.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Audio
{

/// Plays the events that projects define. It belongs to one thread at a time, and nothing is heard to change and no
/// notice arrives but inside `Update`. Any call with a stale id does nothing.
class EventSystem
{
public:
    using FinishedNotice = std::function<void(EventId)>;
    /// Gets no event for an entry whose project has gone.
    using AboutToPlayNotice = std::function<void(EventId)>;

    /// An output that cannot be opened gives the null one. Projects and their files lie in `mediaFolder`.
    EventSystem(Output output, std::string mediaFolder);

    Output GetOutput() const;
    /// Null for the null output.
    Device* GetDevice() const { return device.get(); }
    void Update(float dt);
    /// What the loopback output has mixed since the last call: left and right in turn.
    std::vector<float> TakeLoopbackOutput();

    Result LoadProject(const std::string& fileName, ProjectId& id);
    /// Also closes the files that were kept open, so that their folder can be unmounted.
    void UnloadProject(ProjectId id);

    /// Loads a group in the background or else one event at once.
    Result Load(std::string_view groupOrEvent);
    /// The events that use the data end, and their ids go stale.
    Result Unload(std::string_view groupOrEvent);
    void WaitForLoads() { library.WaitForLoads(); }

    /// Null when there is no such event.
    const Category* GetEventCategory(std::string_view name);
    /// The event's data must be loaded, or loading.
    Result CreateEvent(std::string_view name, EventId& id);
    /// Does nothing to a playing event; one that fades out starts over.
    void Start(EventId id);
    /// With the event's fade.
    void Stop(EventId id);
    /// The id goes stale, and the event plays on to its end.
    void Release(EventId id);
    bool IsHeld(EventId id) const { return FindHeld(id) != nullptr; }
    Result SetParameter(EventId id, std::string_view name, float value);
    /// Each start is answered by one notice, however the event ends.
    void SetFinishedNotice(EventId id, FinishedNotice notice);
    /// The running events and cues of that name, oldest first, until the next call that changes anything.
    std::vector<const Event*> FindRunning(std::string_view name) const;
    /// How many events are held or still sounding.
    std::size_t GetEventCount() const { return events.size(); }

    Category& GetMaster() { return library.GetMaster(); }
    /// Without fades.
    void StopCategory(const Category& category);

    /// A queue plays its entries one after another, and loads them itself.
    QueueId CreateQueue(AboutToPlayNotice notice);
    Result AddToQueue(QueueId id, std::string_view eventName, float delaySeconds);
    void SetQueuePaused(QueueId id, bool paused);
    /// The event that the queue is playing, if any.
    EventId GetQueueEvent(QueueId id) const;
    /// Stops the event that it is playing.
    void ReleaseQueue(QueueId id);

    /// Music is one looping cue at a time, in the category "music" and on a bus of its own.
    bool HasCue(std::string_view name) { return library.FindCue(name) != nullptr; }
    bool IsCuePlaying(std::string_view name);
    Result PlayCue(std::string_view name);
    void StopCue();
    Category& GetMusicBus() { return musicBus; }
    /// Only stored; null when no project has it.
    float* FindMusicParameter(const std::string& name) { return library.FindMusicParameter(name); }

    Result SetReverb(const std::string& preset);

private:
    struct sSlot
    {
        Event event;
        FinishedNotice onFinished = {};
        bool released = false;
    };

    struct sQueueEntry
    {
        std::string eventName;
        float delayLeft;
    };

    struct sQueue
    {
        AboutToPlayNotice onAboutToPlay;
        std::deque<sQueueEntry> entries = {};
        EventId current = EventId::None;
        bool paused = false;
    };

    EventId AddEvent(const Sound& sound, const Category* bus = nullptr);
    const sSlot* FindHeld(EventId id) const;
    sSlot* FindHeld(EventId id);
    bool IsRunning(EventId id) const;
    void End(EventId id, sSlot& slot);
    void DropEventsOf(const std::vector<Sound*>& sounds);
    void Advance(float dt);
    void DeliverNotices();

    void UpdateQueues(float dt);
    void UpdateQueue(sQueue& queue, float dt);
    bool IsDue(sQueueEntry& entry, Sound& sound, float dt);

    std::string mediaFolder;
    std::unique_ptr<Device> device; ///< Null for the null output.
    Library library;
    Category musicBus{"activemusic"};

    std::uint64_t lastId = 0;
    std::map<EventId, sSlot> events;
    std::map<QueueId, sQueue> queues;
    EventId cue = EventId::None;
    std::deque<std::pair<FinishedNotice, EventId>> notices;
};

} // namespace Audio
