#pragma once

#include "platform/audio/Decoder.h"
#include "platform/audio/FileTable.h"
#include "util/Heap.h"
#include "util/Thread.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <vector>

namespace Audio
{

struct sEventDefinition;

struct sDecodedFile
{
    Result result = Result::Ok;
    sFormat format;
    Heap::Ptr<std::int16_t> samples; ///< Null for a stream, whose file is only checked.
};

/// Decodes sound files on threads of its own.
class Loader
{
public:
    explicit Loader(FileTable& files);

    std::future<sDecodedFile> Decode(const sEventDefinition& definition);

private:
    using Task = std::packaged_task<sDecodedFile()>;

    void Work(const std::stop_token& stop);
    /// An empty task when it is time to stop.
    Task WaitForTask(const std::stop_token& stop);

    FileTable& files;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Task> tasks;
    std::vector<cThread> threads;
};

} // namespace Audio
