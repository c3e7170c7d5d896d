#include "platform/audio/Loader.h"

#include "platform/audio/Project.h"

#include <utility>

namespace Audio
{
namespace
{

constexpr int kThreadCount = 4;
constexpr std::size_t kSampleAlignment = 16;

sDecodedFile DecodeFile(FileTable& files, const std::string& path, bool stream)
{
    Decoder decoder;
    sDecodedFile file;
    file.result = decoder.Open(files, path);
    file.format = decoder.GetFormat();
    if (file.result != Result::Ok || stream)
        return file;

    const std::size_t count = file.format.SampleCount();
    file.samples.reset(static_cast<std::int16_t*>(
        Heap::Allocate(HeapId::Main, count * sizeof(std::int16_t), kSampleAlignment, MemoryTag::Sound, "samples")));
    if (!file.samples || decoder.Read({file.samples.get(), count}) != count)
        file.result = Result::BadFile;
    return file;
}

} // namespace

Loader::Loader(FileTable& files) : files(files)
{
    for (int i = 0; i < kThreadCount; ++i)
        threads.emplace_back("Sound loader", [this](std::stop_token stop) { Work(stop); });
}

std::future<sDecodedFile> Loader::Decode(const sEventDefinition& definition)
{
    const std::lock_guard lock(mutex);
    tasks.emplace_back(
        [this, path = definition.file, stream = definition.stream] { return DecodeFile(files, path, stream); });
    wake.notify_one();
    return tasks.back().get_future();
}

void Loader::Work(const std::stop_token& stop)
{
    for (Task task = WaitForTask(stop); task.valid(); task = WaitForTask(stop))
        std::exchange(task, {})();
}

Loader::Task Loader::WaitForTask(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    if (!wake.wait(lock, stop, [this] { return !tasks.empty(); }))
        return {};
    Task task = std::move(tasks.front());
    tasks.pop_front();
    return task;
}

} // namespace Audio
