#pragma once

#include "util/Vect2.h"

#include <compare>
#include <cstdint>

namespace Physics
{

/// In place of the id of a brush or a body.
constexpr std::int32_t kNoEntity = -1;
/// In place of an edge index.
constexpr std::int32_t kNoEdge = -1;
/// The brush that holds the level's static geometry.
constexpr std::int32_t kLevelBrush = 0;

/// Kinds of edge, as bits. Used as a filter, they name the edges that a cast passes through.
using EdgeFlags = std::uint32_t;
constexpr EdgeFlags kNoFilter = 0;
constexpr EdgeFlags kEdgeOneWay = 1;
constexpr EdgeFlags kEdgeStairs = 2;
constexpr EdgeFlags kEdgeVent = 4;
constexpr EdgeFlags kEdgeTransparent = 8;

constexpr EdgeFlags MakeFilter(bool ignoreOneWay, bool ignoreVents)
{
    return (ignoreOneWay ? kEdgeOneWay : kNoFilter) | (ignoreVents ? kEdgeVent : kNoFilter);
}

/// Names one edge of one brush.
struct sEdgeRef
{
    bool IsValid() const { return brushId != kNoEntity && edgeIndex != kNoEdge; }
    auto operator<=>(const sEdgeRef&) const = default;

    std::int32_t brushId = kNoEntity;
    std::int32_t edgeIndex = kNoEdge;
};

/// A place in the world together with the edge it lies on.
struct sSurfacePoint
{
    Vect2 point;
    sEdgeRef edge;
};

} // namespace Physics
