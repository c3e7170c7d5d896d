#include "presentation/scene/TileBinManager.h"

#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "resources/HWTexture.h"
#include "sim/core/LevelScenery.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/ThreadManager.h"

#include <algorithm>
#include <utility>

namespace FGraphics
{
namespace
{

/// A texture file's header and its one level record, which are not read.
constexpr std::size_t kTileHeaderSize = 18;
constexpr std::size_t kTileFileSize = kTileHeaderSize + Sim::kTileTextureSize * Sim::kTileTextureSize;

} // namespace

class TileBinManager::JobLoadPoolElement final : public JobInterface
{
public:
    JobLoadPoolElement(PoolElement& element, std::string path, int priority)
        : JobInterface(JobQueue::Loading, priority), element(element), path(std::move(path))
    {
    }

    JobResult Run() override
    {
        file = Util::LoadFile(path);
        return file.Bytes().size() >= kTileFileSize ? JobResult::Ok : JobResult::Failed;
    }

    const char* Name() const override { return "JobLoadPoolElement"; }

    PoolElement& element;
    std::string path;
    Util::FileData file;
};

TileBinManager::TileBinManager()
{
    CreatePool();
}

TileBinManager::~TileBinManager()
{
    ReleaseTextures();
}

void TileBinManager::CreatePool()
{
    while (pool.size() < kPoolSize)
    {
        PoolElement& element = pool.emplace_back();
        element.texture = CreateBlankTexture(PixelFormat::DXT5, Sim::kTileTextureSize, Sim::kTileTextureSize);
        element.place = std::prev(pool.end());
    }
}

void TileBinManager::ReleaseTextures()
{
    Clear();
    SetTextureStage(nullptr, 0);
    pool.clear();
}

void TileBinManager::Clear()
{
    CancelJobs();
    for (PoolElement& element : pool)
        element.wantedId = element.loadedId = element.lastUseFrame = 0;
    pool.reverse(); // A texture takes its memory when first filled, so the next level starts on those that have.
    buckets.fill(nullptr);
    failedPaths.clear();
}

void TileBinManager::CancelJobs()
{
    for (const auto& job : jobs)
        ThreadManager::Instance().CancelJob(*job);
    for (const auto& job : jobs)
        ThreadManager::Instance().WaitForJob(*job);
    jobs.clear();
    requests.clear();
}

void TileBinManager::BindTile(std::int32_t layer, const Sim::sTileBin& bin, int priority)
{
    HWTexture* texture = Request({layer, &bin, priority});
    SetTextureStage(texture ? texture : GetBuiltInTexture(), 0);
}

void TileBinManager::QueueTile(std::int32_t layer, const Sim::sTileBin& bin, int priority)
{
    requests.push_back({layer, &bin, priority});
}

void TileBinManager::Update()
{
    for (const sRequest& request : requests)
        Request(request);
    requests.clear();

    std::erase_if(jobs, [this](const std::unique_ptr<JobLoadPoolElement>& job) {
        const bool finished = job->IsFinished();
        if (finished)
            Collect(*job);
        return finished;
    });
    ++frame;
}

void TileBinManager::FinishLoading()
{
    Update();
    for (const auto& job : jobs)
        ThreadManager::Instance().WaitForJob(*job);
    Update();
}

std::size_t TileBinManager::BucketOf(const sRequest& request)
{
    constexpr auto kSide = static_cast<std::int32_t>(kBucketsPerAxis);
    const auto wrap = [](std::int32_t number) { return static_cast<std::size_t>((number % kSide + kSide) % kSide); };
    return (wrap(request.layer) * kBucketsPerAxis + wrap(request.bin->x)) * kBucketsPerAxis + wrap(request.bin->y);
}

HWTexture* TileBinManager::Request(const sRequest& request)
{
    PoolElement* element = Find(request);
    if (!element)
    {
        StartLoad(request);
        return nullptr;
    }
    Touch(*element);
    return element->loadedId == element->wantedId ? element->texture.get() : nullptr;
}

TileBinManager::PoolElement* TileBinManager::Find(const sRequest& request) const
{
    PoolElement* element = buckets[BucketOf(request)];
    while (element && element->wantedId != request.bin->id)
        element = element->nextInBucket;
    return element;
}

/// With no job or no texture to spare the request is dropped; it comes again when the tile is next drawn.
void TileBinManager::StartLoad(const sRequest& request)
{
    if (pool.empty() || jobs.size() >= kMaxPendingJobs)
        return;
    PoolElement& element = pool.front();
    if (frame < element.lastUseFrame + kFramesBeforeReuse || element.wantedId != element.loadedId ||
        IsBeingRead(*request.bin))
        return;

    Free(element);
    element.wantedId = request.bin->id;
    element.bucket = BucketOf(request);
    element.nextInBucket = std::exchange(buckets[element.bucket], &element);
    Touch(element);
    ThreadManager::Instance().PushJob(
        *jobs.emplace_back(std::make_unique<JobLoadPoolElement>(element, request.bin->path, request.priority)));
}

/// A picture that two layers share waits while it is read for the other.
bool TileBinManager::IsBeingRead(const Sim::sTileBin& bin) const
{
    return std::ranges::any_of(
        jobs, [&](const auto& job) { return job->element.wantedId == bin.id && job->path == bin.path; });
}

void TileBinManager::Collect(const JobLoadPoolElement& job)
{
    PoolElement& element = job.element;
    if (job.Result() == JobResult::Ok && UploadPixels(*element.texture, job.file.Bytes().subspan(kTileHeaderSize)))
    {
        element.loadedId = element.wantedId;
        return;
    }
    Free(element);
    if (failedPaths.insert(job.path).second)
        LogInfo(LogChannel::Game,
                job.file ? "JobLoadPoolElement -- tile '%s' is damaged"
                         : "JobLoadPoolElement -- tile '%s' does not exist",
                job.path.c_str());
}

void TileBinManager::Touch(PoolElement& element)
{
    element.lastUseFrame = frame;
    pool.splice(pool.end(), pool, element.place);
}

/// Makes it the next to be used.
void TileBinManager::Free(PoolElement& element)
{
    if (element.wantedId != 0)
    {
        PoolElement** link = &buckets[element.bucket];
        while (*link != &element)
            link = &(*link)->nextInBucket;
        *link = element.nextInBucket;
    }
    element.wantedId = element.loadedId = element.lastUseFrame = 0;
    pool.splice(pool.begin(), pool, element.place);
}

} // namespace FGraphics
