#pragma once

#include "presentation/scene/DeviceListener.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

class HWTexture;

namespace Sim
{
struct sTileBin;
}

namespace FGraphics
{

/// Streams a level's tiles into a fixed pool of textures: the loading worker reads them, and the least recently used
/// texture takes each new one. Main thread only; the graphics device and the thread manager must outlive it.
class TileBinManager
{
public:
    static constexpr std::size_t kPoolSize = 800;
    static constexpr std::size_t kMaxPendingJobs = 201;

    TileBinManager();
    TileBinManager(const TileBinManager&) = delete;
    TileBinManager& operator=(const TileBinManager&) = delete;
    ~TileBinManager();

    /// Binds the tile's texture to stage 0 or, while that is not loaded, the built-in one.
    void BindTile(std::int32_t layer, const Sim::sTileBin& bin, int priority);
    /// Asks for a tile that will soon be seen. The bin must live until the next `Update` or `Clear`.
    void QueueTile(std::int32_t layer, const Sim::sTileBin& bin, int priority);

    /// At the start of each frame: starts what was queued, and uploads what has been read.
    void Update();
    /// Blocks until the tiles asked for so far can be drawn.
    void FinishLoading();
    /// Forgets every tile.
    void Clear();

private:
    class JobLoadPoolElement;
    struct PoolElement;
    using Pool = std::list<PoolElement>;

    struct PoolElement
    {
        std::unique_ptr<HWTexture> texture;
        std::uint32_t wantedId = 0; ///< 0 while it is free.
        std::uint32_t loadedId = 0;
        std::uint32_t lastUseFrame = 0;
        std::size_t bucket = 0;
        PoolElement* nextInBucket = nullptr;
        Pool::iterator place;
    };

    struct sRequest
    {
        std::int32_t layer;
        const Sim::sTileBin* bin;
        int priority;
    };

    static constexpr std::size_t kBucketsPerAxis = 20;
    /// The GPU may still be drawing with a texture until this many frames after its last use.
    static constexpr std::uint32_t kFramesBeforeReuse = 3;

    static std::size_t BucketOf(const sRequest& request);
    void CreatePool();
    void ReleaseTextures();
    void CancelJobs();

    /// Null unless the tile is loaded.
    HWTexture* Request(const sRequest& request);
    PoolElement* Find(const sRequest& request) const;
    void StartLoad(const sRequest& request);
    bool IsBeingRead(const Sim::sTileBin& bin) const;
    void Collect(const JobLoadPoolElement& job);
    void Touch(PoolElement& element);
    void Free(PoolElement& element);

    Pool pool; ///< The least recently used first.
    std::array<PoolElement*, kBucketsPerAxis * kBucketsPerAxis * kBucketsPerAxis> buckets{};
    std::vector<std::unique_ptr<JobLoadPoolElement>> jobs;
    std::vector<sRequest> requests;
    std::set<std::string> failedPaths; ///< These are tried again, but reported only once.
    std::uint32_t frame = kFramesBeforeReuse;
    cDeviceListener<TileBinManager, &TileBinManager::ReleaseTextures, &TileBinManager::CreatePool> listener{*this};
};

} // namespace FGraphics
