#pragma once

#include "util/JobInterface.h"

#include <vector>

/// A job whose results are taken over by the thread that waits for it.
class ForeignProcessorJob : public JobInterface
{
public:
    ForeignProcessorJob() : JobInterface(JobQueue::Particles) {}
    virtual void OnComplete() {}
};

/// A batch of jobs that one thread submits and later collects.
class ForeignProcessorJobQueue
{
public:
    ForeignProcessorJobQueue();

    /// Starts the job. `WaitAll` only knows the jobs that were submitted with `remember`.
    void Submit(ForeignProcessorJob& job, bool remember);
    /// Waits for each remembered job in turn and calls its `OnComplete`.
    void WaitAll();

private:
    std::vector<ForeignProcessorJob*> remembered;
};
