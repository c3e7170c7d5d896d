#pragma once

#include "util/Thread.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Video
{

/// The two threads on which every movie decodes: one for its pictures, one for its sound. Each runs its jobs in the
/// order they were posted. Destroying it finishes the jobs that are queued, then stops both.
class DecodeThreads
{
public:
    enum class Lane
    {
        Pictures,
        Sound,
    };

    DecodeThreads();
    ~DecodeThreads();
    DecodeThreads(const DecodeThreads&) = delete;
    DecodeThreads& operator=(const DecodeThreads&) = delete;

    /// From any thread.
    void Post(Lane lane, std::function<void()> job);

private:
    struct sQueue
    {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::deque<std::function<void()>> jobs;
    };

    static void Run(sQueue& queue, const std::stop_token& stop);

    std::array<sQueue, 2> queues;
    std::array<std::unique_ptr<cThread>, 2> threads;
};

} // namespace Video
