#include "profile/online/OnlineStatsManager.h"

#include "profile/online/OnlineStatsManagerImpl.h"
#include "util/Log.h"

#include <algorithm>

namespace OnlineStats
{

void OnlineStatsManager::sHeapDelete::operator()(TaskDescription* description) const
{
    description->~TaskDescription();
    Heap::Free(description);
}

void* OnlineStatsManager::AllocateCopy(std::size_t size, std::size_t alignment)
{
    return Heap::Allocate(HeapId::Main, size, alignment, MemoryTag::General, "OnlineStats request");
}

OnlineStatsManager::OnlineStatsManager()
    : implementation(std::make_unique<OnlineStatsManagerImpl>(sCompletion{this, &OnTaskFinished}))
{
}

// Replies come only while the frame loop runs, which has stopped by now: nothing is waited for or answered.
OnlineStatsManager::~OnlineStatsManager()
{
    if (running)
        running->callback = {};
    queue.clear();
    implementation.reset();
    running.reset();
}

void OnlineStatsManager::QueueTask(DescriptionPtr description)
{
    if (running)
    {
        LogInfo(LogChannel::Game, "[OnlineStats] Queueing Task");
        queue.push_back(std::move(description));
    }
    else
        StartRunning(std::move(description));
}

void OnlineStatsManager::StartRunning(DescriptionPtr description)
{
    running = std::move(description);
    // The request may be answered, and `running` cleared, before this returns.
    implementation->StartTask(*running);
}

void OnlineStatsManager::Update()
{
    if (implementation->IsBusy())
        return implementation->Pump();
    if (!queue.empty() && !running)
    {
        DescriptionPtr next = std::move(queue.front());
        queue.pop_front();
        StartRunning(std::move(next));
    }
}

// The request stays the running one while its callback runs, so that a request made from there is queued and starts
// at the next update.
void OnlineStatsManager::OnTaskFinished(void* self, const TaskResult& result)
{
    auto& manager = *static_cast<OnlineStatsManager*>(self);
    if (manager.running && manager.running->callback)
        manager.running->callback(result);
    manager.running.reset();
}

void OnlineStatsManager::CancelAllTasks()
{
    LogInfo(LogChannel::Game, "[OnlineStats] Cancelling tasks");
    if (running)
        implementation->CancelRunningTask();
    while (!queue.empty())
    {
        const DescriptionPtr cancelled = std::move(queue.front());
        queue.pop_front();
        if (cancelled->callback)
            AnswerWithoutPlatform(*cancelled, ResultCode::Cancelled, cancelled->callback);
    }
}

void OnlineStatsManager::CancelTasksOf(const void* object)
{
    const auto ownedBy = [object](const TaskDescription& description) { return description.callback.object == object; };
    std::erase_if(
        queue, [&](const DescriptionPtr& queued) { return ownedBy(*queued) && queued->kind == TaskKind::GetRankings; });
    for (const DescriptionPtr& queued : queue)
        if (ownedBy(*queued))
            queued->callback = {};

    if (!running || !ownedBy(*running))
        return;
    running->callback = {};
    if (running->kind == TaskKind::GetRankings)
        implementation->CancelRunningTask();
}

void GetRankingsTaskDescription::Submit() const
{
    OnlineStatsManager::Instance().Submit(*this);
}

void SetRankingsTaskDescription::Submit() const
{
    OnlineStatsManager::Instance().Submit(*this);
}

bool OnlineStatsManager::HoldsQuit() const
{
    return (implementation->IsBusy() || !queue.empty()) && !implementation->CanAbandon();
}

} // namespace OnlineStats
