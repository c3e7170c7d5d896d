#pragma once

#include "sim/core/Fwd.h"
#include "sim/stategraph/Control.h"
#include "util/Vect2.h"

#include <optional>

namespace Sim
{

/// What a pad player would do with the left stick to act towards a clicked point.
struct sClickDirection
{
    sStickValue stick;
    bool turnFirst = false; ///< The button is held back until the character has turned round.
};

/// Each gives nothing when the click leaves the stick alone. `pointer` is in the world; the item has a body.
std::optional<sClickDirection> DirectThrowClick(const cGameItem& item, Vect2 pointer);
std::optional<sClickDirection> DirectAttackClick(const cGameItem& item, Vect2 pointer);

} // namespace Sim
