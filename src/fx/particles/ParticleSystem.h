#pragma once

#include "fx/particles/ParticleJobs.h"
#include "rendering/device/VertexBuffer.h"
#include "util/Singleton.h"

#include <boost/container/flat_map.hpp>

#include <compare>
#include <memory>
#include <vector>

namespace Particle
{

/// One particles node of one instance.
struct sEmitterKey
{
    auto operator<=>(const sEmitterKey&) const = default;

    std::int32_t stateId = 0;
    std::uint32_t nodeId = 0;
};

/// The bursts of one emitter, oldest first.
using EmitterRecord = std::vector<std::unique_ptr<ParticleBuffer>>;

} // namespace Particle

/// Owns all live particles. In each frame a node takes its emitter, draws the vertices that the last frame's jobs
/// wrote, and hands the survivors to this frame's jobs; an emitter that nobody takes is freed. Main thread only.
class ParticleSystem : public cSingleton<ParticleSystem>
{
public:
    static constexpr std::uint32_t kVertexCapacity = 49152;

    ParticleSystem();
    ~ParticleSystem();

    /// Null when the last frame left none. Give it back with `FreeEmitter`, which frees the bursts still in it.
    Particle::EmitterRecord* TakeEmitter(Particle::sEmitterKey key);
    void FreeEmitter(Particle::EmitterRecord& emitter);
    /// Holds the vertices of the last frame's jobs.
    FGraphics::VertexBufferHandle GetDrawnBuffer() const { return drawnBuffer; }

    // Whatever finds no room, in a pool or in an emitter, is freed.
    void BeginUpdateBatch(Particle::sEmitterKey key, float time, Particle::SharedParams params);
    void KeepBurst(std::unique_ptr<ParticleBuffer> burst);
    void SubmitUpdateBatch();
    void SubmitBurst(Particle::sEmitterKey key, float spawnTime, std::uint32_t seed,
                     std::unique_ptr<ParticleBuffer> burst, Particle::SharedParams params);

    /// Before each frame's scene: waits for the jobs, and makes their work the one that is drawn.
    void EndFrame();
    void ReleaseAllEmitters();

    /// Reserved so far in this frame.
    std::uint32_t GetVerticesUsed() const { return verticesUsed; }

private:
    using FrameMap = boost::container::flat_map<Particle::sEmitterKey, Particle::EmitterRecord*>;

    bool HasRoomFor(std::uint64_t vertexCount) const { return kVertexCapacity - verticesUsed > vertexCount; }
    void Reserve(ParticleBuffer& burst);
    /// Null when the burst had to be freed.
    ParticleBuffer* AddToEmitter(Particle::sEmitterKey key, std::unique_ptr<ParticleBuffer> burst);
    void FreeEmitters(FrameMap& map);
    void UploadVertices();

    std::vector<FGraphics::sTexturedVertex> vertices;
    std::uint32_t verticesUsed = 0;
    FGraphics::VertexBufferHandle drawnBuffer = FGraphics::kNoVertexBuffer;

    Particle::FixedPool<Particle::EmitterRecord> emitters;
    FrameMap previous;
    FrameMap current;

    ForeignProcessorJobQueue jobs;
    ParticleInitializeJob::Pool initializeJobs;
    ParticleUpdateJob::Pool updateJobs;
    ParticleUpdateJob* openBatch = nullptr;
    Particle::sEmitterKey openKey;
};
