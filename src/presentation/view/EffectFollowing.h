#pragma once

#include "sim/core/Fwd.h"

struct sAttachedEffect;

namespace Physics
{
struct sGeoQuery;
}

/// Moves an effect to where it hangs on its owner, and aims it at what its ray hits, if it has one.
void FollowOwner(sAttachedEffect& effect, const Sim::cGameItem& owner, const Physics::sGeoQuery& walls);
