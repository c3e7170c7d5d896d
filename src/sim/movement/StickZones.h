#pragma once

#include "sim/stategraph/Control.h"

namespace Sim
{

/// Levels above this count as a deflected stick.
inline constexpr std::int32_t kNudgedStickLevel = 1;

/// Who gets a stick that lies right on a diagonal.
enum class Diagonals
{
    Vertical,
    Horizontal,
    Both
};

struct sStickZones
{
    bool forward = false;
    bool back = false;
    bool up = false;
    bool down = false;
};

/// For an angle in (-pi, pi] with 0 forward. A stick that is not deflected is in no zone.
sStickZones ClassifyStick(sStickValue stick, Diagonals diagonals);

/// Turns a controller's angle into one in (-pi, pi] with 0 where the body faces.
sStickValue RelativeToFacing(sStickValue stick, bool facingRight);

} // namespace Sim
