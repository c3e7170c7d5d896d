#pragma once

#include "util/Random.h"
#include "util/Vect3.h"

#include <algorithm>
#include <cmath>

namespace FX
{

inline float ManhattanDistance(Vect3 a, Vect3 b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

/// Follows a line in random steps along x and y, and calls `addStep(from, corner, to)` for each in turn. The line is
/// halved until its pieces are about `stepSize` across; with a size of 0 or less it is one step.
template <class AddStep>
void SubdivideStep(cRandom& random, float stepSize, Vect3 from, Vect3 to, const AddStep& addStep, int halvingsLeft = 16)
{
    const float across = std::min(std::abs(from.x - to.x), std::abs(from.y - to.y));
    const float drawn = 2.0f * across * random.NextFloat();
    if (stepSize > 0.0f && halvingsLeft > 0 && (drawn > stepSize || across > stepSize))
    {
        const Vect3 middle = (from + to) * 0.5f;
        SubdivideStep(random, stepSize, from, middle, addStep, halvingsLeft - 1);
        SubdivideStep(random, stepSize, middle, to, addStep, halvingsLeft - 1);
        return;
    }

    const bool alongXFirst = random.NextFloat() >= 0.5f;
    addStep(from, alongXFirst ? Vect3{to.x, from.y, to.z} : Vect3{from.x, to.y, to.z}, to);
}

} // namespace FX
