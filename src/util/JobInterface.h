#pragma once

#include <atomic>

enum class JobState
{
    Idle,
    Running,
    Finished
};

enum class JobResult
{
    None,
    Ok,
    Failed,
    Cancelled
};

enum class JobQueue
{
    Particles = 0,
    Unattended = 1, ///< Has no worker.
    Loading = 2
};

/// Background work for `ThreadManager`. Whoever pushes a job keeps it alive until it has finished.
class JobInterface
{
public:
    explicit JobInterface(JobQueue runsOn, int withPriority = 0) : queue(runsOn), priority(withPriority) {}
    virtual ~JobInterface() = default;

    virtual JobResult Run() = 0;
    virtual const char* Name() const = 0;

    JobState State() const { return state; }
    /// Once true, all that `Run` wrote is visible to the caller.
    bool IsFinished() const { return state == JobState::Finished; }
    JobResult Result() const { return result; }
    JobQueue Queue() const { return queue; }
    int Priority() const { return priority; }

private:
    friend class ThreadManager;

    std::atomic<JobState> state = JobState::Idle;
    std::atomic<JobResult> result = JobResult::None;
    JobQueue queue;
    int priority;
};
