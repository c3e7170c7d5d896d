#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimTime.h"
#include "sim/movement/AcrobaticNodes.h"
#include "sim/physics/EdgeRef.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <vector>

namespace Sim
{

enum class FlightKind : std::int32_t
{
    None = 0,
    Item = 1,
    Ground = 2,
    SwingPoint = 3,
};

/// One throw at one target. Made while aiming, it is a tag that waits to be launched with the others.
struct sProjectileFlight
{
    static constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;

    std::uint32_t serial = kNoSerial;
    FlightKind kind = FlightKind::None;
    cHashedString consumable;
    sSimTime creationTime;
    bool active = false;
    bool thrownWhileAiming = false;

    ItemId targetItemId = kNoItem;
    AcrobaticNodeId swingPointId = kNoAcrobaticNode;
    Physics::sEdgeRef edge;
    Vect2 targetPoint;
    Vect2 surfaceNormal;

    Vect2 direction; ///< Of the launch; a unit vector or zero.
    std::vector<Vect2> pathPoints;
};

} // namespace Sim
