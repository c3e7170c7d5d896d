#include "util/ThreadManager.h"

#include "util/ForeignProcessorJobQueue.h"

#include <gtest/gtest.h>
#include <latch>
#include <string>

namespace
{

class Job : public JobInterface
{
public:
    Job(int rank, std::function<JobResult()> work) : JobInterface(JobQueue::Loading, rank), body(std::move(work)) {}
    JobResult Run() override { return body(); }
    const char* Name() const override { return "Job"; }

private:
    std::function<JobResult()> body;
};

TEST(JobThreads, WaitingJobsRunByPriorityOrAreCancelled)
{
    ThreadManager threads;
    std::latch started(1), queued(1);
    Job blocker(0, [&] {
        started.count_down();
        queued.wait();
        return JobResult::Failed;
    });
    std::string order;
    const auto append = [&](char name) {
        return [&order, name] {
            order += name;
            return JobResult::Ok;
        };
    };
    Job a(1, append('a')), b(5, append('b')), c(1, append('c')), cancelled(9, append('x'));

    threads.PushJob(blocker);
    started.wait();
    for (Job* job : {&a, &b, &c, &cancelled})
        threads.PushJob(*job);
    EXPECT_FALSE(threads.CancelJob(blocker));
    EXPECT_TRUE(threads.CancelJob(cancelled));
    queued.count_down();
    threads.WaitForJob(c);

    EXPECT_EQ(order, "bac");
    EXPECT_EQ(a.Result(), JobResult::Ok);
    EXPECT_EQ(blocker.Result(), JobResult::Failed);
    EXPECT_EQ(cancelled.Result(), JobResult::Cancelled);
    EXPECT_TRUE(cancelled.IsFinished());
}

TEST(JobThreads, BatchIsCollectedOnTheWaitingThreadAndCanBeReused)
{
    struct Counter : ForeignProcessorJob
    {
        JobResult Run() override { return ++runs, JobResult::Ok; }
        const char* Name() const override { return "Counter"; }
        void OnComplete() override { collected += runs; }

        int runs = 0;
        int collected = 0;
    };

    ThreadManager threads;
    ForeignProcessorJobQueue batch;
    Counter jobs[20];
    for (int round = 0; round < 3; ++round)
    {
        for (Counter& job : jobs)
            batch.Submit(job, true);
        batch.WaitAll();
    }
    for (const Counter& job : jobs)
        EXPECT_EQ(job.collected, 1 + 2 + 3);
}

} // namespace
