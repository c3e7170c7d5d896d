#include "sim/physics/GeoTree.h"

#include "util/Geometry.h"
#include "util/Math.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Physics
{
namespace
{

/// A point this close to a split line counts as lying on it.
constexpr float kOnLine = 0.01f;
/// Widens a probe's extent along a line past any rounding.
constexpr float kSearchSlack = 0.5f;
/// Of a cast: well past any crossing that could tie with the one held.
constexpr float kTieSlack = 1e-4f;

Vect2 Midpoint(const sGeoSegment& segment)
{
    return (segment.start + segment.end) * 0.5f;
}

AABB BoundsOf(std::span<const sGeoSegment> segments)
{
    AABB bounds;
    for (const sGeoSegment& segment : segments)
    {
        bounds.Extend(segment.start);
        bounds.Extend(segment.end);
    }
    return bounds;
}

const sGeoSegment& ChooseSplitter(std::span<const sGeoSegment> segments, const AABB& bounds)
{
    const Vect2 centre = bounds.GetCentre();
    return *std::ranges::min_element(
        segments, {}, [&](const sGeoSegment& segment) { return (Midpoint(segment) - centre).LengthSq(); });
}

/// A node's segments, shared out by its split line.
struct sPartition
{
    void Add(const sGeoSegment& segment, float startSide, float endSide)
    {
        if (std::abs(startSide) <= kOnLine && std::abs(endSide) <= kOnLine)
        {
            own.push_back(segment);
        }
        else if ((startSide < 0.0f && endSide > 0.0f) || (startSide > 0.0f && endSide < 0.0f))
        {
            const Vect2 cut = segment.start + (segment.end - segment.start) * (startSide / (startSide - endSide));
            (startSide < 0.0f ? negative : positive).emplace_back(segment).end = cut;
            (endSide < 0.0f ? negative : positive).emplace_back(segment).start = cut;
        }
        else
        {
            (startSide < 0.0f || endSide < 0.0f ? negative : positive).push_back(segment);
        }
    }

    std::vector<sGeoSegment> own;
    std::vector<sGeoSegment> positive;
    std::vector<sGeoSegment> negative;
};

/// Leaves one entry for each edge, the one with the least `measure`: an edge may be found in several pieces.
template <typename Entry>
bool KeepBestOfEachEdge(std::vector<Entry>& entries, float Entry::*measure)
{
    auto isBefore = [measure](const Entry& a, const Entry& b) {
        return a.edgeIndex != b.edgeIndex ? a.edgeIndex < b.edgeIndex : a.*measure < b.*measure;
    };
    if (entries.size() > 1)
    {
        // Inserting in place is stable and needs no buffer; the lists are short.
        for (auto next = entries.begin() + 1; next != entries.end(); ++next)
            std::rotate(std::upper_bound(entries.begin(), next, *next, isBefore), next, next + 1);
        entries.erase(std::ranges::unique(entries, {}, &Entry::edgeIndex).begin(), entries.end());
    }
    return !entries.empty();
}

/// Keeps the nearest of the crossings of one cast, offered node by node.
class cNearestCrossing
{
public:
    cNearestCrossing(Vect2 start, Vect2 end, bool bothFaces, EdgeFlags ignored)
        : from(start), to(end), twoSided(bothFaces), filter(ignored)
    {
    }

    /// True when any of them is crossed.
    bool Offer(std::span<const sGeoSegment> candidates)
    {
        boost::container::small_vector<sCrossing, 8> crossings;
        for (const sGeoSegment& segment : candidates)
        {
            if (float fraction = 0.0f; Crosses(segment, fraction))
                crossings.push_back({&segment, fraction});
        }
        // Near ties depend on the order of offer, which is edge order and not the order along the line.
        if (crossings.size() > 1)
            std::ranges::sort(crossings, {}, [](const sCrossing& crossing) { return crossing.segment->edgeIndex; });
        for (const sCrossing& crossing : crossings)
        {
            if (Beats(crossing))
                nearest = crossing;
        }
        return !crossings.empty();
    }

    sEdgeCrossing GetHit() const { return {nearest.segment->edgeIndex, nearest.fraction}; }

private:
    struct sCrossing
    {
        const sGeoSegment* segment = nullptr;
        float fraction = std::numeric_limits<float>::max();
    };

    bool Crosses(const sGeoSegment& segment, float& fraction) const
    {
        if ((segment.flags & filter) != 0 || (!twoSided && segment.normal.Dot(to - from) > 0.0f))
            return false;
        float alongEdge = 0.0f;
        return Geometry::SegmentIntersect(from, to, segment.start, segment.end, alongEdge, fraction) &&
               !Math::IsNearZero(fraction);
    }

    bool Beats(const sCrossing& crossing) const
    {
        if (crossing.fraction < nearest.fraction)
            return true;
        return crossing.fraction - nearest.fraction < Math::kEpsilon &&
               (Midpoint(*crossing.segment) - from).LengthSq() < (Midpoint(*nearest.segment) - from).LengthSq();
    }

    Vect2 from;
    Vect2 to;
    bool twoSided;
    EdgeFlags filter;
    sCrossing nearest;
};

} // namespace

/// The region that a query looks at: a segment, thickened by a radius.
struct cGeoTree::sProbe
{
    sProbe(Vect2 start, Vect2 end, float radius)
        : from(start), to(end), margin(radius + kOnLine), bounds(AABB::FromPoints(from, to).Grown(margin))
    {
    }

    Vect2 from;
    Vect2 to;
    float margin;
    AABB bounds;
};

cGeoTree::cGeoTree(std::vector<sGeoSegment> edges)
{
    // A work list, since a convex outline makes the tree as deep as it has edges.
    struct sPending
    {
        std::vector<sGeoSegment> given;
        std::uint32_t parent;
        std::uint32_t sNode::*link;
    };
    std::vector<sPending> pending;
    pending.push_back({std::move(edges), 0, nullptr});

    while (!pending.empty())
    {
        const sPending work = std::move(pending.back());
        pending.pop_back();
        if (work.given.empty())
            continue;

        const auto index = static_cast<std::uint32_t>(nodes.size());
        if (work.link)
            nodes[work.parent].*work.link = index;
        sNode& node = nodes.emplace_back();
        node.bounds = BoundsOf(work.given);
        const sGeoSegment& splitter = ChooseSplitter(work.given, node.bounds);
        node.origin = splitter.start;
        node.normal = splitter.normal;

        sPartition partition;
        for (const sGeoSegment& segment : work.given)
        {
            if (&segment == &splitter)
                partition.own.push_back(segment);
            else
                partition.Add(segment, node.Side(segment.start), node.Side(segment.end));
        }
        StoreSegments(node, partition.own);
        pending.push_back({std::move(partition.negative), index, &sNode::negative});
        pending.push_back({std::move(partition.positive), index, &sNode::positive});
    }
}

void cGeoTree::StoreSegments(sNode& node, std::span<sGeoSegment> own)
{
    auto low = [&](const sGeoSegment& segment) { return std::min(node.Along(segment.start), node.Along(segment.end)); };
    std::ranges::stable_sort(own, {}, low);

    node.firstSegment = static_cast<std::uint32_t>(segments.size());
    node.segmentCount = static_cast<std::uint32_t>(own.size());
    float reach = std::numeric_limits<float>::lowest();
    for (const sGeoSegment& segment : own)
    {
        reach = std::max({reach, node.Along(segment.start), node.Along(segment.end)});
        segments.push_back(segment);
        extents.push_back({low(segment), reach});
    }
}

std::span<const sGeoSegment> cGeoTree::SegmentsNear(const sNode& node, const sProbe& probe) const
{
    if (node.segmentCount == 1)
        return {&segments[node.firstSegment], 1};

    const float fromAlong = node.Along(probe.from);
    const float toAlong = node.Along(probe.to);
    const float low = std::min(fromAlong, toAlong) - probe.margin - kSearchSlack;
    const float high = std::max(fromAlong, toAlong) + probe.margin + kSearchSlack;

    // A lower bound that the compiler can make without branches, which here would be coin tosses.
    const sExtent* first = &extents[node.firstSegment];
    const sExtent* const end = first + node.segmentCount;
    for (std::uint32_t count = node.segmentCount; count > 1; count -= count / 2)
        first += first[count / 2 - 1].reach < low ? count / 2 : 0;

    const sExtent* last = first;
    while (last != end && last->low <= high)
        ++last;
    return {segments.data() + (first - extents.data()), static_cast<std::size_t>(last - first)};
}

/// Hands `visit` the segments near the probe: a node's own, then those on its positive side, then the rest.
/// The visitor may shrink the probe on the way.
template <typename Visitor>
void cGeoTree::VisitNear(const sProbe& probe, std::uint32_t nodeIndex, Visitor&& visit) const
{
    if (IsEmpty())
        return;
    do
    {
        const sNode& node = nodes[nodeIndex];
        if (!probe.bounds.Intersects(node.bounds))
            return;
        // In a large level the time goes in waiting for memory, so ask early for all that may be needed next.
        __builtin_prefetch(&nodes[node.negative]);
        __builtin_prefetch(&segments[node.firstSegment]);
        __builtin_prefetch(&extents[node.firstSegment + node.segmentCount / 2]);
        const float fromSide = node.Side(probe.from);
        const float toSide = node.Side(probe.to);
        const bool allPositive = std::min(fromSide, toSide) > probe.margin;
        const bool allNegative = std::max(fromSide, toSide) < -probe.margin;
        if (allPositive == allNegative)
        {
            visit(SegmentsNear(node, probe));
            if (node.positive != kNoChild)
                VisitNear(probe, node.positive, visit);
        }
        nodeIndex = allPositive ? node.positive : node.negative;
    } while (nodeIndex != kNoChild);
}

float cGeoTree::GetBoundingRadius() const
{
    if (IsEmpty())
        return 0.0f;
    const AABB& box = nodes.front().bounds;
    return Vect2::Max(-box.min, box.max).Length();
}

bool cGeoTree::SegmentCast(Vect2 from, Vect2 to, bool twoSided, EdgeFlags filter, sEdgeCrossing& hit) const
{
    cNearestCrossing nearest(from, to, twoSided, filter);
    sProbe probe(from, to, 0.0f);
    bool found = false;
    VisitNear(probe, 0, [&](std::span<const sGeoSegment> near) {
        if (!nearest.Offer(near))
            return;
        // Nothing much beyond a hit can replace it, so the rest of the walk need not look there.
        found = true;
        hit = nearest.GetHit();
        probe = sProbe(from, Vect2::Lerp(from, to, hit.fraction + kTieSlack), kSearchSlack);
    });
    return found;
}

bool cGeoTree::QuerySegment(Vect2 from, Vect2 to, std::vector<sEdgeCrossing>& crossings) const
{
    crossings.clear();
    VisitNear({from, to, 0.0f}, 0, [&](std::span<const sGeoSegment> near) {
        for (const sGeoSegment& segment : near)
        {
            float alongEdge = 0.0f;
            float fraction = 0.0f;
            if (Geometry::SegmentIntersect(from, to, segment.start, segment.end, alongEdge, fraction))
                crossings.push_back({segment.edgeIndex, fraction});
        }
    });
    return KeepBestOfEachEdge(crossings, &sEdgeCrossing::fraction);
}

void cGeoTree::QueryCandidates(Vect2 from, Vect2 to, std::vector<std::int32_t>& edgeIndices) const
{
    edgeIndices.clear();
    VisitNear({from, to, kSearchSlack}, 0, [&](std::span<const sGeoSegment> near) {
        for (const sGeoSegment& segment : near)
            edgeIndices.push_back(segment.edgeIndex);
    });
    std::ranges::sort(edgeIndices);
    edgeIndices.erase(std::ranges::unique(edgeIndices).begin(), edgeIndices.end());
}

bool cGeoTree::QueryCircle(Vect2 centre, float radius, std::vector<sNearEdge>& found, EdgeFlags filter) const
{
    found.clear();
    VisitNear({centre, centre, radius}, 0, [&](std::span<const sGeoSegment> near) {
        for (const sGeoSegment& segment : near)
        {
            const Vect2 closest = Geometry::ClosestPointOnSegment(centre, segment.start, segment.end);
            const float distanceSq = closest.DistanceSq(centre);
            if (distanceSq <= radius * radius && (segment.flags & filter) == 0)
                found.push_back({segment.edgeIndex, closest, distanceSq});
        }
    });
    return KeepBestOfEachEdge(found, &sNearEdge::distanceSq);
}

} // namespace Physics
