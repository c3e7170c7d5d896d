#pragma once

#include "util/TagSet.h"
#include "util/Vect2.h"

namespace Sim
{

/// A ledge, zip line or ladder as the level stores it: it runs left to right, or upward when it is vertical.
struct sLevelShimmyNode
{
    cTagSet tags;
    Vect2 start;
    Vect2 end;
};

/// A swing point that is fixed in the level.
struct sLevelSwingPoint
{
    Vect2 position;
    bool onWall = false;
    cTagSet tags;
};

} // namespace Sim
