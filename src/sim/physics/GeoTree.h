#pragma once

#include "sim/physics/EdgeRef.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Physics
{

/// An edge, or the piece of one that lies on one side of a split line.
struct sGeoSegment
{
    std::int32_t edgeIndex = kNoEdge;
    Vect2 start;
    Vect2 end;
    Vect2 normal;
    EdgeFlags flags = 0;
};

/// An edge that a segment crosses.
struct sEdgeCrossing
{
    std::int32_t edgeIndex = kNoEdge;
    float fraction = 0.0f; ///< Along the crossing segment.
};

/// An edge found near a point.
struct sNearEdge
{
    std::int32_t edgeIndex = kNoEdge;
    Vect2 closestPoint;
    float distanceSq = 0.0f;
};

/// Splits a geometry's edges along their own lines, so that a query meets only the few near it.
/// Queries that fill a list replace what it held, with one entry an edge, in order of edge index.
class cGeoTree
{
public:
    cGeoTree() = default;
    explicit cGeoTree(std::vector<sGeoSegment> edges);

    bool IsEmpty() const { return nodes.empty(); }
    /// The empty box when there are no edges.
    AABB GetBounds() const { return IsEmpty() ? AABB{} : nodes.front().bounds; }
    /// How far from the geometry's origin its bounds reach, whichever way it is turned.
    float GetBoundingRadius() const;

    /// The nearest edge crossed, other than one that `from` lies on. Only front faces unless `twoSided`.
    bool SegmentCast(Vect2 from, Vect2 to, bool twoSided, EdgeFlags filter, sEdgeCrossing& hit) const;
    /// Every edge crossed, from either side.
    bool QuerySegment(Vect2 from, Vect2 to, std::vector<sEdgeCrossing>& crossings) const;
    /// Every edge that might be crossed, for callers that make their own test.
    void QueryCandidates(Vect2 from, Vect2 to, std::vector<std::int32_t>& edgeIndices) const;
    bool QueryCircle(Vect2 centre, float radius, std::vector<sNearEdge>& found, EdgeFlags filter = kNoFilter) const;

private:
    /// The root is nobody's child, so its index can stand for none.
    static constexpr std::uint32_t kNoChild = 0;

    struct sNode
    {
        float Side(Vect2 point) const { return (point.x - origin.x) * normal.x + (point.y - origin.y) * normal.y; }
        float Along(Vect2 point) const { return (point.x - origin.x) * normal.y - (point.y - origin.y) * normal.x; }

        Vect2 origin;
        Vect2 normal;
        std::uint32_t positive = kNoChild;
        std::uint32_t negative = kNoChild;
        std::uint32_t firstSegment = 0;
        std::uint32_t segmentCount = 0;
        AABB bounds;
    };

    /// Where a segment lies along its node's line. A floor can put hundreds of segments on one line, so a node's are
    /// sorted by `low` and searched by `reach`.
    struct sExtent
    {
        float low;
        float reach; ///< The furthest that this segment or any before it gets.
    };

    struct sProbe;

    void StoreSegments(sNode& node, std::span<sGeoSegment> own);
    std::span<const sGeoSegment> SegmentsNear(const sNode& node, const sProbe& probe) const;
    template <typename Visitor>
    void VisitNear(const sProbe& probe, std::uint32_t nodeIndex, Visitor&& visit) const;

    std::vector<sNode> nodes;
    std::vector<sGeoSegment> segments; ///< Each node's are together.
    std::vector<sExtent> extents;      ///< One for each of `segments`.
};

} // namespace Physics
