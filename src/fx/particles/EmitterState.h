#pragma once

#include "util/Random.h"

#include <cstdint>

namespace Particle
{

/// What one particles node remembers of one instance between draws.
class EmitterState
{
public:
    explicit EmitterState(float time) : lastTime(time) {}

    /// How many particles are due since the last call, at `rate` a second. The first call adds one, so that a new
    /// emitter shows something at once.
    std::uint32_t TakeDueCount(float time, float rate, bool stopped);

    /// The sequence starts anew whenever the instance's seed changes.
    std::uint32_t NextBurstSeed(std::uint32_t instanceSeed);

private:
    float lastTime;
    float carry = 0.0f; ///< The part of a particle that is left over.
    std::uint32_t seed = 0;
    cRandom random{0};
    bool isNew = true;
};

} // namespace Particle
