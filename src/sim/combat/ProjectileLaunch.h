#pragma once

#include "sim/core/Fwd.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

namespace Sim
{

struct sProjectileEntry;
struct sProjectileFlight;

/// Makes the entry's item at the point, as the thrower's own. Null, after a log line, when it cannot be made.
cGameItem* SpawnProjectileItem(Vect2 point, const sProjectileEntry& entry, const cGameItem& thrower);

// The thrower of these two needs a targeting component and an inventory. Both use up a charge.

/// Launches what an active flight record of the thrower describes. Takes a copy, since a launch changes the records.
void ReleaseProjectileFlight(cGameItem& thrower, sProjectileFlight flight);

/// Throws the consumable at a world angle, with no target.
void ThrowAtAngle(cGameItem& thrower, cHashedString consumable, float angle);

} // namespace Sim
