#include "platform/movie/DecodeThreads.h"

extern "C"
{
#include <libavutil/log.h>
}

namespace Video
{

DecodeThreads::DecodeThreads()
{
    // A damaged movie is reported once, by whoever opened it.
    av_log_set_level(AV_LOG_QUIET);
    threads[0] = std::make_unique<cThread>("MoviePictures", [this](std::stop_token stop) { Run(queues[0], stop); });
    threads[1] = std::make_unique<cThread>("MovieSound", [this](std::stop_token stop) { Run(queues[1], stop); });
}

DecodeThreads::~DecodeThreads()
{
    threads = {};
}

void DecodeThreads::Post(Lane lane, std::function<void()> job)
{
    sQueue& queue = queues[std::size_t(lane)];
    {
        const std::scoped_lock lock(queue.mutex);
        queue.jobs.push_back(std::move(job));
    }
    queue.wake.notify_one();
}

void DecodeThreads::Run(sQueue& queue, const std::stop_token& stop)
{
    std::unique_lock lock(queue.mutex);
    while (queue.wake.wait(lock, stop, [&] { return !queue.jobs.empty(); }) || !queue.jobs.empty())
    {
        std::function<void()> job = std::move(queue.jobs.front());
        queue.jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Video
