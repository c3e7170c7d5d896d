#pragma once

#include "util/Vect2.h"

namespace Replay
{

/// Where a sound comes from, and how muffled and how far off it seems.
struct sSoundPlacement
{
    Vect2 position;
    float filter = 0.0f;
    float distance = 0.0f;
};

} // namespace Replay
