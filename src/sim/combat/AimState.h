#pragma once

#include "sim/combat/ProjectileFlight.h"
#include "util/Matrix23.h"

#include <optional>
#include <vector>

namespace Sim
{

struct sAimTargets
{
    ItemId itemId = kNoItem;
    AcrobaticNodeId swingPointId = kNoAcrobaticNode;
};

/// Where a throw would go if it were made now.
struct sAimState
{
    cHashedString consumable;
    Matrix23 transform; ///< At the launch origin, with its y axis along the aim.
    Vect2 launchVelocity;
    std::optional<Vect2> pointerTarget; ///< Set while the aim follows the mouse pointer.

    ItemId targetItemId = kNoItem;
    AcrobaticNodeId swingPointId = kNoAcrobaticNode;
    Physics::sEdgeRef edge;
    Vect2 targetPoint;
    Vect2 surfaceNormal;
    std::vector<Vect2> pathPoints;

    std::int32_t swingPointEffect = -1; ///< The mark on the targeted swing point.
};

} // namespace Sim
