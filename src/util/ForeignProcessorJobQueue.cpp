#include "util/ForeignProcessorJobQueue.h"

#include "util/ThreadManager.h"

ForeignProcessorJobQueue::ForeignProcessorJobQueue()
{
    constexpr std::size_t kUsualBatchSize = 256;
    remembered.reserve(kUsualBatchSize);
}

void ForeignProcessorJobQueue::Submit(ForeignProcessorJob& job, bool remember)
{
    ThreadManager::Instance().PushJob(job);
    if (remember)
        remembered.push_back(&job);
}

void ForeignProcessorJobQueue::WaitAll()
{
    for (ForeignProcessorJob* job : remembered)
    {
        ThreadManager::Instance().WaitForJob(*job);
        job->OnComplete();
    }
    remembered.clear();
}
