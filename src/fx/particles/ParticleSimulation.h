#pragma once

#include "fx/particles/ParticleBuffer.h"
#include "fx/particles/ParticleParams.h"
#include "rendering/device/VertexFormats.h"
#include "util/AABB.h"

namespace Particle
{

/// Gives a new burst its particles. `spawnTime` is where the speed and the radius are read.
void Spawn(std::uint32_t seed, const SpawnParams& params, float spawnTime, ParticleBuffer& burst);

void Step(ParticleBuffer& burst, float dt, const MotionParams& motion);

/// Writes two triangles for every particle. Those of a dead one lie at minus infinity, so a burst keeps its size.
void BuildVertices(const VisualParams& visual, const ParticleBuffer& burst, float age,
                   FGraphics::sTexturedVertex* vertices);

/// Where `Step` takes a particle, in closed form. A drag below 1 is ignored.
Vect3 PredictPosition(Vect3 position, Vect3 velocity, const MotionParams& motion, float time);

/// Roughly how far an emitter's particles reach, in its own space. Costs 600 samples for each second of its duration.
AABB EstimateBounds(const SpawnParams& spawn, const MotionParams& motion, const VisualParams& visual);

} // namespace Particle
