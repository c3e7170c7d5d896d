#pragma once

#include "util/Heap.h"
#include "util/Matrix4.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Particle
{

inline constexpr std::uint32_t kVerticesPerParticle = 6;

struct SimulationData
{
    Vect3 velocity;
    Vect3 position;
    float rotation;
    float rotationSpeed;
    float variation; ///< From 0 to 1: its share of the variations in size.
};

struct VisualizationData
{
    float lifetime;
};

} // namespace Particle

/// A burst: particles that were born together and are stepped, drawn and freed together, all on the particle heap.
class ParticleBuffer
{
public:
    /// Null when the heap has no room. The particles are not initialised.
    static std::unique_ptr<ParticleBuffer> Create(std::uint32_t count, const Matrix4& transform, float time);

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) { Heap::Free(block); }

    std::span<Particle::SimulationData> Particles() const { return {simulation.get(), count}; }
    std::span<Particle::VisualizationData> Lifetimes() const { return {visualization.get(), count}; }
    std::uint32_t GetVertexCount() const { return count * Particle::kVerticesPerParticle; }

    const std::uint32_t count;
    const Matrix4 transform; ///< The node's, at the birth.
    const float spawnTime;
    float lastUpdate;                         ///< Only jobs touch this.
    std::optional<std::uint32_t> firstVertex; ///< None when the burst found no room in the frame that last kept it.

private:
    ParticleBuffer(std::uint32_t count, const Matrix4& transform, float time);

    Heap::Ptr<Particle::SimulationData> simulation;
    Heap::Ptr<Particle::VisualizationData> visualization;
};
