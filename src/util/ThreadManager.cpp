#include "util/ThreadManager.h"

#include "util/Log.h"

#include <algorithm>
#include <functional>

ThreadManager::ThreadManager()
{
    particleWorker.emplace("particles", [this](std::stop_token stop) { Work(QueueOf(JobQueue::Particles), stop); });
    loadingWorker.emplace("loading", [this](std::stop_token stop) { Work(QueueOf(JobQueue::Loading), stop); });
}

ThreadManager::~ThreadManager()
{
    loadingWorker.reset();
    particleWorker.reset();
    for (sQueue& queue : queues)
        for (JobInterface* job : queue.jobs)
            Finish(queue, *job, JobResult::Cancelled);
}

void ThreadManager::PushJob(JobInterface& job)
{
    sQueue& queue = QueueOf(job.queue);
    {
        const std::lock_guard lock(queue.mutex);
        job.state = JobState::Idle;
        job.result = JobResult::None;
        queue.jobs.insert(std::ranges::upper_bound(queue.jobs, job.priority, std::greater(), &JobInterface::Priority),
                          &job);
    }
    queue.jobPushed.notify_one();
}

bool ThreadManager::CancelJob(JobInterface& job)
{
    sQueue& queue = QueueOf(job.queue);
    const std::lock_guard lock(queue.mutex);
    if (std::erase(queue.jobs, &job) == 0)
        return false;
    Finish(queue, job, JobResult::Cancelled);
    return true;
}

void ThreadManager::WaitForJob(const JobInterface& job)
{
    if (job.IsFinished())
        return;
    sQueue& queue = QueueOf(job.queue);
    std::unique_lock lock(queue.mutex);
    queue.jobFinished.wait(lock, [&] { return job.IsFinished(); });
}

void ThreadManager::Work(sQueue& queue, const std::stop_token& stop)
{
    std::unique_lock lock(queue.mutex);
    while (queue.jobPushed.wait(lock, stop, [&] { return !queue.jobs.empty(); }) && !stop.stop_requested())
    {
        JobInterface& job = *queue.jobs.front();
        queue.jobs.pop_front();
        job.state = JobState::Running;

        lock.unlock();
        const JobResult result = job.Run();
        if (result == JobResult::Failed)
            LogError(LogChannel::Game, "Task {%s} failed", job.Name());
        lock.lock();

        Finish(queue, job, result);
    }
}

void ThreadManager::Finish(sQueue& queue, JobInterface& job, JobResult result)
{
    job.result = result;
    // The owner may delete the job the moment it sees this.
    job.state = JobState::Finished;
    queue.jobFinished.notify_all();
}
