#pragma once

#include "fx/particles/FixedPool.h"
#include "fx/particles/ParticleSimulation.h"
#include "util/ForeignProcessorJobQueue.h"

#include <memory>
#include <vector>

namespace Particle
{

using SharedParams = std::shared_ptr<const sPackedParams>;

/// The surviving bursts of one emitter, which one job steps.
struct UpdateBatch
{
    float time = 0.0f;
    SharedParams params;
    std::vector<ParticleBuffer*> bursts;
};

} // namespace Particle

/// Gives a new burst its particles and writes their first vertices.
class ParticleInitializeJob final : public ForeignProcessorJob
{
public:
    using Pool = Particle::FixedPool<ParticleInitializeJob>;

    struct sWork
    {
        ParticleBuffer* burst = nullptr;
        float spawnTime = 0.0f;
        std::uint32_t seed = 0;
        Particle::SharedParams params;
        FGraphics::sTexturedVertex* vertices = nullptr;
    };

    /// The job returns to `home` when it is collected.
    void Prepare(Pool& home, sWork newWork);

    JobResult Run() override;
    const char* Name() const override { return "ParticleInitializeJob"; }
    void OnComplete() override;

private:
    Pool* pool = nullptr;
    sWork work;
    Particle::SpawnParams spawn;
    Particle::VisualParams visual;
};

/// Steps the bursts of a batch and writes their vertices, one burst after the other.
class ParticleUpdateJob final : public ForeignProcessorJob
{
public:
    using Pool = Particle::FixedPool<ParticleUpdateJob>;

    /// The job returns to `home` when it is collected. Its batch must be filled before it is submitted.
    void Prepare(Pool& home, float time, Particle::SharedParams params);
    Particle::UpdateBatch& GetBatch() { return batch; }
    void SetVertices(FGraphics::sTexturedVertex* first) { vertices = first; }

    JobResult Run() override;
    const char* Name() const override { return "ParticleUpdateJob"; }
    void OnComplete() override;

private:
    Pool* pool = nullptr;
    Particle::UpdateBatch batch;
    FGraphics::sTexturedVertex* vertices = nullptr;
    Particle::VisualParams visual;
};
