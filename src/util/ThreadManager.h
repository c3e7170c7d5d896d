#pragma once

#include "util/JobInterface.h"
#include "util/Singleton.h"
#include "util/Thread.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

/// Runs jobs on two workers, one for particles and one for loading. Destroying it lets the running
/// jobs finish and cancels the waiting ones.
class ThreadManager : public cSingleton<ThreadManager>
{
public:
    ThreadManager();
    ~ThreadManager();

    /// Queues a new or finished job behind all those of the same or a higher priority.
    void PushJob(JobInterface& job);
    /// Finishes a job that has not started as cancelled. False when it is too late for that.
    bool CancelJob(JobInterface& job);
    /// Blocks until a pushed job has finished.
    void WaitForJob(const JobInterface& job);

private:
    struct sQueue
    {
        std::mutex mutex;
        std::condition_variable_any jobPushed;
        std::condition_variable jobFinished;
        std::deque<JobInterface*> jobs;
    };

    sQueue& QueueOf(JobQueue queue) { return queues[static_cast<std::size_t>(queue)]; }
    static void Work(sQueue& queue, const std::stop_token& stop);
    static void Finish(sQueue& queue, JobInterface& job, JobResult result);

    std::array<sQueue, 3> queues;
    std::optional<cThread> particleWorker;
    std::optional<cThread> loadingWorker;
};
