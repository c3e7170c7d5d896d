#pragma once

#include "util/HashedString.h"

#include <functional>

namespace Sim
{

/// Where the radial selector puts an equipped unlock. The catalogue of unlocks lies above the simulation, so the
/// application plugs its answer in; without one, or for an unlock it does not know, the position is none.
using RadialPositionLookup = std::function<cHashedString(cHashedString unlock)>;

void SetRadialPositionLookup(RadialPositionLookup lookup);
cHashedString FindRadialPosition(cHashedString unlock);

} // namespace Sim
