#pragma once

#include "sim/core/ItemId.h"
#include "util/LineSegment.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cmath>
#include <cstdint>

namespace Sim
{

class cSimulation;

/// Shimmy nodes and swing points are each numbered from 0.
using AcrobaticNodeId = std::int32_t;
inline constexpr AcrobaticNodeId kNoAcrobaticNode = -1;

/// A segment to hang from and move along: a ladder, a ledge or a zip line.
struct sShimmyNode
{
    static constexpr float kVerticalTolerance = 0.001f;

    bool IsVertical() const { return std::abs(segment.direction.x) < kVerticalTolerance; }
    bool IsZipLine() const { return tags.Contains("zipline"_hash); }

    cTagSet tags;
    LineSegment segment;
    AcrobaticNodeId id = kNoAcrobaticNode;
};

/// A point to hang from, fixed in the level or carried by an item.
struct sSwingPoint
{
    bool IsFreeFor(ItemId character) const { return holder == kNoItem || holder == character; }

    AcrobaticNodeId id = kNoAcrobaticNode;
    bool onWall = false;     ///< Whoever arrives is handed over to the nearest edge.
    ItemId owner = kNoItem;  ///< Carries the point.
    ItemId holder = kNoItem; ///< Holds the point, or is on the way and has claimed it.
    ItemId hanger = kNoItem; ///< Dangles from it on a rope.
    Vect2 position;
    Vect2 localOffset; ///< In the owner's frame.
    cTagSet tags;
};

/// Null when there is no such point, or no acrobatics manager.
sSwingPoint* FindSwingPoint(const cSimulation& simulation, AcrobaticNodeId id);

} // namespace Sim
