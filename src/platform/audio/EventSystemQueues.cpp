#include "platform/audio/EventSystem.h"

#include <utility>

namespace Audio
{

QueueId EventSystem::CreateQueue(AboutToPlayNotice notice)
{
    const QueueId id{++lastId};
    queues.emplace(id, sQueue{std::move(notice)});
    return id;
}

Result EventSystem::AddToQueue(QueueId id, std::string_view eventName, float delaySeconds)
{
    const auto queue = queues.find(id);
    if (queue == queues.end())
        return Result::StaleId;
    Sound* sound = library.FindEvent(eventName);
    if (!sound)
        return Result::UnknownEvent;

    library.BeginLoad(*sound);
    queue->second.entries.push_back({std::string(eventName), delaySeconds});
    return Result::Ok;
}

/// Holds back the entries to come; the one that plays goes on.
void EventSystem::SetQueuePaused(QueueId id, bool paused)
{
    if (const auto queue = queues.find(id); queue != queues.end())
        queue->second.paused = paused;
}

EventId EventSystem::GetQueueEvent(QueueId id) const
{
    const auto queue = queues.find(id);
    return queue != queues.end() && IsRunning(queue->second.current) ? queue->second.current : EventId::None;
}

void EventSystem::ReleaseQueue(QueueId id)
{
    if (const auto queue = queues.extract(id))
    {
        Stop(queue.mapped().current);
        Release(queue.mapped().current);
    }
}

/// A notice may create and release queues, so no iterator is kept across one.
void EventSystem::UpdateQueues(float dt)
{
    for (auto queue = queues.begin(); queue != queues.end();)
    {
        const QueueId id = queue->first;
        UpdateQueue(queue->second, dt);
        queue = queues.upper_bound(id);
    }
}

void EventSystem::UpdateQueue(sQueue& queue, float dt)
{
    if (IsRunning(queue.current))
        return;
    Release(std::exchange(queue.current, EventId::None));
    if (queue.paused || queue.entries.empty())
        return;

    Sound* sound = library.FindEvent(queue.entries.front().eventName);
    if (sound && !IsDue(queue.entries.front(), *sound, dt))
        return;
    queue.entries.pop_front();
    if (sound)
        queue.current = AddEvent(*sound);
    Start(queue.current);
    const AboutToPlayNotice notice = queue.onAboutToPlay;
    notice(queue.current);
}

bool EventSystem::IsDue(sQueueEntry& entry, Sound& sound, float dt)
{
    if (sound.GetCategory().IsHeld())
        return false;
    library.BeginLoad(sound); // Its group may have been unloaded meanwhile.
    if (entry.delayLeft <= 0.0f)
        return sound.GetState() != Sound::State::Loading;
    entry.delayLeft -= dt;
    return false;
}

} // namespace Audio
