#pragma once

#include "profile/online/TaskTypes.h"
#include "util/Heap.h"
#include "util/Singleton.h"

#include <deque>
#include <memory>

namespace OnlineStats
{

/// Reads rankings from the platform's leaderboards and writes scores to them. Requests run one at a time in
/// arrival order, and each is answered exactly once through its callback; nothing waits for the platform.
class OnlineStatsManager : public cSingleton<OnlineStatsManager>
{
public:
    /// The platform side. Every answer goes to the owner callback given at construction.
    class Implementation
    {
    public:
        explicit Implementation(sCompletion toOwner) : owner(toOwner) {}
        Implementation(const Implementation&) = delete;
        Implementation& operator=(const Implementation&) = delete;
        virtual ~Implementation() = default;

        virtual void StartTask(const TaskDescription& description) = 0;
        virtual void CancelRunningTask() = 0;
        /// Before a screen's first request; this platform needs nothing.
        virtual void Prepare() {}
        /// Once a frame while busy; this platform's replies come through the frame loop's callbacks.
        virtual void Pump() {}
        virtual bool IsBusy() const = 0;
        virtual bool CanAbandon() const = 0;

    protected:
        sCompletion owner;
    };

    OnlineStatsManager();
    ~OnlineStatsManager();

    /// Copies the request. Without room for the copy it is answered at once.
    template <class Description>
    void Submit(const Description& description);

    /// Answers the running request, then the queued ones, with "cancelled".
    void CancelAllTasks();
    /// Ends the object's reads, running or queued, without answering them; its writes go on, unanswered.
    void CancelTasksOf(const void* object);

    void Update();

    Implementation& GetImplementation() { return *implementation; }
    bool HasQueuedTasks() const { return !queue.empty(); }
    /// After a quit, the frame loop runs on while this holds: a score upload is in flight.
    bool HoldsQuit() const;

private:
    struct sHeapDelete
    {
        void operator()(TaskDescription* description) const;
    };
    using DescriptionPtr = std::unique_ptr<TaskDescription, sHeapDelete>;

    static void OnTaskFinished(void* self, const TaskResult& result);
    void QueueTask(DescriptionPtr description);
    void StartRunning(DescriptionPtr description);
    static void* AllocateCopy(std::size_t size, std::size_t alignment);

    std::unique_ptr<Implementation> implementation;
    std::deque<DescriptionPtr> queue;
    DescriptionPtr running;
};

template <class Description>
void OnlineStatsManager::Submit(const Description& description)
{
    void* block = AllocateCopy(sizeof(Description), alignof(Description));
    if (!block)
    {
        if (description.callback)
            AnswerWithoutPlatform(description, ResultCode::NoMemoryOrRejected, description.callback);
        return;
    }
    QueueTask(DescriptionPtr(new (block) Description(description)));
}

} // namespace OnlineStats
