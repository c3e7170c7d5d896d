#include "fx/particles/ParticleSystem.h"

#include <utility>

using namespace Particle;

namespace
{

constexpr std::size_t kMaxEmitters = 512;
constexpr std::size_t kMaxBurstsPerEmitter = 512;
constexpr std::size_t kMaxNewBurstsPerFrame = 256;

} // namespace

ParticleSystem::ParticleSystem()
    : vertices(kVertexCapacity), emitters(kMaxEmitters), initializeJobs(kMaxNewBurstsPerFrame), updateJobs(kMaxEmitters)
{
    previous.reserve(kMaxEmitters);
    current.reserve(kMaxEmitters);
}

ParticleSystem::~ParticleSystem()
{
    ReleaseAllEmitters();
    FGraphics::ReleaseVertexBuffer(drawnBuffer);
}

EmitterRecord* ParticleSystem::TakeEmitter(sEmitterKey key)
{
    const auto found = previous.find(key);
    return found != previous.end() ? std::exchange(found->second, nullptr) : nullptr;
}

void ParticleSystem::FreeEmitter(EmitterRecord& emitter)
{
    emitter.clear();
    emitters.GiveBack(emitter);
}

void ParticleSystem::BeginUpdateBatch(sEmitterKey key, float time, SharedParams params)
{
    openKey = key;
    openBatch = updateJobs.Take();
    if (openBatch)
        openBatch->Prepare(updateJobs, time, std::move(params));
}

void ParticleSystem::KeepBurst(std::unique_ptr<ParticleBuffer> burst)
{
    burst->firstVertex.reset();
    if (ParticleBuffer* kept = openBatch ? AddToEmitter(openKey, std::move(burst)) : nullptr)
        openBatch->GetBatch().bursts.push_back(kept);
}

/// A batch that does not fit whole is neither stepped nor shown in this frame.
void ParticleSystem::SubmitUpdateBatch()
{
    ParticleUpdateJob* job = std::exchange(openBatch, nullptr);
    if (!job)
        return;
    std::uint64_t needed = 0;
    for (const ParticleBuffer* burst : job->GetBatch().bursts)
        needed += burst->GetVertexCount();
    if (needed == 0 || !HasRoomFor(needed))
        return job->OnComplete();

    job->SetVertices(&vertices[verticesUsed]);
    for (ParticleBuffer* burst : job->GetBatch().bursts)
        Reserve(*burst);
    jobs.Submit(*job, true);
}

void ParticleSystem::SubmitBurst(sEmitterKey key, float spawnTime, std::uint32_t seed,
                                 std::unique_ptr<ParticleBuffer> burst, SharedParams params)
{
    ParticleInitializeJob* job = HasRoomFor(burst->GetVertexCount()) ? initializeJobs.Take() : nullptr;
    if (!job)
        return;
    ParticleBuffer* added = AddToEmitter(key, std::move(burst));
    if (!added)
        return initializeJobs.GiveBack(*job);

    job->Prepare(initializeJobs, {added, spawnTime, seed, std::move(params), &vertices[verticesUsed]});
    Reserve(*added);
    jobs.Submit(*job, true);
}

void ParticleSystem::EndFrame()
{
    jobs.WaitAll();
    UploadVertices();
    FreeEmitters(previous);
    previous.swap(current);
    verticesUsed = 0;
}

void ParticleSystem::ReleaseAllEmitters()
{
    jobs.WaitAll();
    FreeEmitters(previous);
    FreeEmitters(current);
    verticesUsed = 0;
}

void ParticleSystem::Reserve(ParticleBuffer& burst)
{
    burst.firstVertex = verticesUsed;
    verticesUsed += burst.GetVertexCount();
}

ParticleBuffer* ParticleSystem::AddToEmitter(sEmitterKey key, std::unique_ptr<ParticleBuffer> burst)
{
    auto entry = current.find(key);
    if (entry == current.end())
    {
        EmitterRecord* fresh = emitters.Take();
        if (!fresh)
            return nullptr;
        entry = current.emplace(key, fresh).first;
    }
    EmitterRecord& emitter = *entry->second;
    return emitter.size() < kMaxBurstsPerEmitter ? emitter.emplace_back(std::move(burst)).get() : nullptr;
}

void ParticleSystem::FreeEmitters(FrameMap& map)
{
    for (const auto& [key, emitter] : map)
        if (emitter)
            FreeEmitter(*emitter);
    map.clear();
}

void ParticleSystem::UploadVertices()
{
    if (verticesUsed == 0)
        return;
    if (drawnBuffer == FGraphics::kNoVertexBuffer)
        drawnBuffer =
            FGraphics::RegisterVertexBuffer(std::make_unique<VertexBuffer>(FGraphics::VertexFormat::Displacement));
    if (VertexBuffer* buffer = FGraphics::FindVertexBuffer(drawnBuffer))
        buffer->SetVertices(std::as_bytes(std::span(vertices).first(verticesUsed)));
}
