#pragma once

#include "sim/core/Fwd.h"

#include <cstdint>

namespace Sim
{

enum class MotionType : std::int32_t;

/// While something other than the ground carries a body, it has no gravity and reports no landing or fall.
/// An item without a body is left alone.
void SetBodyCarried(cGameItem& item, bool carried);

/// Moves a body that stands on a one-way platform far enough down to fall through it.
void DropThroughPlatform(cPhysicsComponent& physics);

/// Removes the item's motion controller only if it is of that type.
void RemoveMotionController(cGameItem& item, MotionType type);

} // namespace Sim
