#include "fx/particles/ParticleBuffer.h"

namespace
{

template <class T>
T* AllocateArray(std::uint32_t count, const char* name)
{
    constexpr std::size_t kAlignment = 16;
    return static_cast<T*>(Heap::Allocate(HeapId::Particles, count * sizeof(T), kAlignment, MemoryTag::Graphics, name));
}

} // namespace

std::unique_ptr<ParticleBuffer> ParticleBuffer::Create(std::uint32_t count, const Matrix4& transform, float time)
{
    std::unique_ptr<ParticleBuffer> burst(new ParticleBuffer(count, transform, time));
    return burst && burst->simulation && burst->visualization ? std::move(burst) : nullptr;
}

void* ParticleBuffer::operator new(std::size_t size) noexcept
{
    return Heap::Allocate(HeapId::Particles, size, alignof(ParticleBuffer), MemoryTag::Graphics, "ParticleBuffer");
}

ParticleBuffer::ParticleBuffer(std::uint32_t particleCount, const Matrix4& frame, float time)
    : count(particleCount), transform(frame), spawnTime(time), lastUpdate(time),
      simulation(AllocateArray<Particle::SimulationData>(count, "Particle::SimulationData")),
      visualization(AllocateArray<Particle::VisualizationData>(count, "Particle::VisualizationData"))
{
}
