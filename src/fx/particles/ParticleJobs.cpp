#include "fx/particles/ParticleJobs.h"

#include <utility>

void ParticleInitializeJob::Prepare(Pool& home, sWork newWork)
{
    pool = &home;
    work = std::move(newWork);
}

JobResult ParticleInitializeJob::Run()
{
    BinaryReader packedSpawn(work.params->spawn);
    BinaryReader packedVisual(work.params->visual);
    Particle::ReadSpawnParams(packedSpawn, spawn);
    Particle::ReadVisualParams(packedVisual, visual);

    Particle::Spawn(work.seed, spawn, work.spawnTime, *work.burst);
    Particle::BuildVertices(visual, *work.burst, 0.0f, work.vertices);
    return JobResult::Ok;
}

void ParticleInitializeJob::OnComplete()
{
    work = {};
    pool->GiveBack(*this);
}

void ParticleUpdateJob::Prepare(Pool& home, float time, Particle::SharedParams params)
{
    pool = &home;
    batch.time = time;
    batch.params = std::move(params);
}

JobResult ParticleUpdateJob::Run()
{
    const auto motion = BinaryReader(batch.params->motion).Read<Particle::MotionParams>();
    BinaryReader packedVisual(batch.params->visual);
    Particle::ReadVisualParams(packedVisual, visual);

    FGraphics::sTexturedVertex* next = vertices;
    for (ParticleBuffer* burst : batch.bursts)
    {
        Particle::Step(*burst, batch.time - std::exchange(burst->lastUpdate, batch.time), motion);
        Particle::BuildVertices(visual, *burst, batch.time - burst->spawnTime, next);
        next += burst->GetVertexCount();
    }
    return JobResult::Ok;
}

void ParticleUpdateJob::OnComplete()
{
    batch.bursts.clear();
    batch.params.reset();
    pool->GiveBack(*this);
}
