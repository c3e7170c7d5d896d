#pragma once

#include "sim/core/Fwd.h"

namespace Sim
{

/// What the user, which has usable attributes, could best use from where it is; null when nothing.
/// One who peeks out of a hiding spot is offered the next spot before anything else.
cGameItem* FindBestUsable(const cGameItem& user);

} // namespace Sim
