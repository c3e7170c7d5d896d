#include "sim/physics/Geo.h"

#include "sim/physics/BoxGrid.h"
#include "util/Geometry.h"
#include "util/Math.h"

#include <algorithm>
#include <cmath>

namespace Physics
{
namespace
{

constexpr std::size_t kMaxNameLength = 63;
/// Points closer than this are one vertex.
constexpr float kMergeDistance = 5.0f;
/// Nothing is split this near to one of its ends.
constexpr float kSplitMargin = 5.0f;
/// Far from the origin, rounding can leave a piece equal to the segment it was cut from.
constexpr int kMaxSplitDepth = 32;

bool IsClearOfEnds(float fraction, float length)
{
    return fraction * length > kSplitMargin && fraction * length < length - kSplitMargin;
}

/// The directions within a half angle of an axis, seen from an apex.
class cWedge
{
public:
    cWedge(Vect2 tip, Vect2 direction, float halfAngle)
        : apex(tip), axis(direction), sides{direction.Rotate(-halfAngle), direction.Rotate(halfAngle)},
          minCosine(std::cos(halfAngle)), isFullCircle(halfAngle >= Math::kPi)
    {
    }

    bool Meets(Vect2 start, Vect2 end) const
    {
        return isFullCircle || Contains(start) || Contains(end) || CrossesSide(start, end, sides[0]) ||
               CrossesSide(start, end, sides[1]);
    }

private:
    bool Contains(Vect2 point) const { return (point - apex).Dot(axis) >= minCosine * (point - apex).Length(); }

    bool CrossesSide(Vect2 start, Vect2 end, Vect2 side) const
    {
        float alongSegment = 0.0f;
        float alongSide = 0.0f;
        return Geometry::LineIntersect({}, side, start - apex, end - apex, alongSegment, alongSide) &&
               alongSide >= 0.0f && alongSegment >= 0.0f && alongSegment <= 1.0f;
    }

    Vect2 apex;
    Vect2 axis;
    Vect2 sides[2];
    float minCosine;
    bool isFullCircle;
};

} // namespace

struct cGeo::sScaffold
{
    cBoxGrid vertexGrid;
    cBoxGrid edgeGrid;
};

cGeo::cGeo(std::string_view geoName) : name(geoName.substr(0, kMaxNameLength)), scaffold(std::make_unique<sScaffold>())
{
}
cGeo::cGeo(cGeo&&) noexcept = default;
cGeo& cGeo::operator=(cGeo&&) noexcept = default;
cGeo::~cGeo() = default;

std::int32_t cGeo::FindOrAddVertex(Vect2 position)
{
    const AABB spot{position, position};
    for (const std::int32_t index : scaffold->vertexGrid.Query(spot.Grown(kMergeDistance)))
    {
        if (vertices[index].position.DistanceSq(position) < kMergeDistance * kMergeDistance)
            return index;
    }
    const auto index = static_cast<std::int32_t>(vertices.size());
    vertices.push_back({{}, position});
    scaffold->vertexGrid.Add(index, spot);
    return index;
}

void cGeo::AddSegment(Vect2 start, Vect2 end, const cTagSet& tags, bool passable)
{
    if (!IsBuilt() && std::isfinite(start.DistanceSq(end)))
        AddPiece(start, end, tags, passable, 0);
}

void cGeo::AddPiece(Vect2 start, Vect2 end, const cTagSet& tags, bool passable, int depth)
{
    if (start.DistanceSq(end) < kMergeDistance * kMergeDistance)
        return;
    const std::int32_t startVertex = FindOrAddVertex(start);
    const std::int32_t endVertex = FindOrAddVertex(end);
    if (startVertex == endVertex)
        return;

    const std::vector<float> splits = CrossExistingEdges(start, end);
    if (splits.empty() || depth == kMaxSplitDepth)
    {
        AppendEdge(startVertex, endVertex, tags, passable);
        return;
    }

    auto pointAt = [&](float fraction) { return start + (end - start) * fraction; };
    float previous = 0.0f;
    for (const float split : splits)
    {
        if (!Math::IsNearZero(split - previous))
            AddPiece(pointAt(previous), pointAt(split), tags, passable, depth + 1);
        previous = split;
    }
    if (previous < 1.0f)
        AddPiece(pointAt(previous), end, tags, passable, depth + 1);
}

/// Splits the edges that the segment crosses, and gives the fractions, ascending, at which to split the segment.
std::vector<float> cGeo::CrossExistingEdges(Vect2 start, Vect2 end)
{
    std::vector<float> splits;
    for (const std::int32_t index : scaffold->edgeGrid.Query(AABB::FromPoints(start, end).Grown(kMergeDistance)))
    {
        float alongSegment = 0.0f;
        float alongEdge = 0.0f;
        if (!Geometry::SegmentIntersect(StartOf(edges[index]), EndOf(edges[index]), start, end, alongSegment,
                                        alongEdge))
            continue;
        // Each fraction is measured with the other's length on purpose: edge indices in levels depend on it.
        if (IsClearOfEnds(alongSegment, edges[index].length))
            splits.push_back(alongSegment);
        if (IsClearOfEnds(alongEdge, start.Distance(end)))
            SplitEdge(index, start + (end - start) * alongSegment);
    }
    std::ranges::sort(splits);
    return splits;
}

void cGeo::SplitEdge(std::int32_t index, Vect2 point)
{
    const std::int32_t vertex = FindOrAddVertex(point);
    sGeoEdge& head = edges[index];
    if (vertex == head.startVertex || vertex == head.endVertex)
        return;

    sGeoEdge tail = head;
    tail.startVertex = vertex;
    tail.length = point.Distance(EndOf(head));
    head.endVertex = vertex;
    head.length -= tail.length;
    edges.push_back(std::move(tail));

    // The vertex may be an older one that lies a little off the edge's line.
    FileEdge(index);
    FileEdge(static_cast<std::int32_t>(edges.size()) - 1);
}

void cGeo::AppendEdge(std::int32_t startVertex, std::int32_t endVertex, const cTagSet& tags, bool passable)
{
    sGeoEdge& edge = edges.emplace_back();
    edge.startVertex = startVertex;
    edge.endVertex = endVertex;
    edge.tags = tags;

    const Vect2 delta = EndOf(edge) - StartOf(edge);
    edge.length = delta.Length();
    edge.direction = delta.Normalized();
    edge.normal = edge.direction.Perpendicular();

    const float tilt = std::abs(edge.normal.x);
    edge.stairs = passable && tilt >= Math::kEpsilon && 1.0f - tilt >= Math::kEpsilon;
    edge.vent = tags.Contains("vent_door"_hash);
    edge.oneWay = passable && !edge.vent;
    FileEdge(static_cast<std::int32_t>(edges.size()) - 1);
}

void cGeo::FileEdge(std::int32_t index)
{
    scaffold->edgeGrid.Add(index, AABB::FromPoints(StartOf(edges[index]), EndOf(edges[index])));
}

void cGeo::LinkEdges()
{
    if (IsBuilt())
        return;
    scaffold.reset();

    std::vector<sGeoSegment> segments;
    segments.reserve(edges.size());
    for (std::int32_t index = 0; index < std::ssize(edges); ++index)
    {
        vertices[edges[index].startVertex].edges.push_back(index);
        vertices[edges[index].endVertex].edges.push_back(index);
        segments.push_back(MakeSegment(index));
    }
    for (sGeoEdge& edge : edges)
    {
        edge.previous = ChooseNeighbour(edge, false);
        edge.next = ChooseNeighbour(edge, true);
    }
    tree = cGeoTree(std::move(segments));
}

std::int32_t cGeo::ChooseNeighbour(const sGeoEdge& edge, bool forward) const
{
    std::int32_t best = kNoEdge;
    float bestScore = 0.0f;
    for (const std::int32_t index : vertices[forward ? edge.endVertex : edge.startVertex].edges)
    {
        const sGeoEdge& candidate = edges[index];
        if (candidate.startVertex == edge.startVertex || candidate.endVertex == edge.endVertex)
            continue;
        const float score = ScoreNeighbour(edge, candidate, forward);
        if (best == kNoEdge || score > bestScore)
        {
            best = index;
            bestScore = score;
        }
    }
    return best;
}

/// Prefers the straightest way on, and shuns stairs, convex corners and vent doors that stand across the path.
float cGeo::ScoreNeighbour(const sGeoEdge& edge, const sGeoEdge& candidate, bool forward) const
{
    const Vect2 heading = (EndOf(edge) - StartOf(edge)).Normalized();
    float score = heading.Dot((EndOf(candidate) - StartOf(candidate)).Normalized());
    if (candidate.vent && Math::IsNearZero(candidate.normal.Dot(edge.normal)))
        score -= 2.0f;

    const Vect2 onward = forward ? candidate.direction : -candidate.direction;
    if (candidate.stairs || onward.Dot(edge.normal) < 0.0f)
        score -= 1.0f;
    return score;
}

sGeoSegment cGeo::MakeSegment(std::int32_t index) const
{
    const sGeoEdge& edge = edges[index];
    EdgeFlags flags = MakeFilter(edge.oneWay, edge.vent);
    if (edge.stairs)
        flags |= kEdgeStairs;
    if (edge.tags.Contains("transparent"_hash))
        flags |= kEdgeTransparent;
    return {index, StartOf(edge), EndOf(edge), (EndOf(edge) - StartOf(edge)).Normalized().Perpendicular(), flags};
}

bool cGeo::IsPointInside(Vect2 point) const
{
    const AABB bounds = GetBounds();
    sEdgeCrossing above;
    return bounds.Contains(point) &&
           tree.SegmentCast(point, {point.x, bounds.max.y + 1.0f}, true, kEdgeOneWay, above) &&
           edges[above.edgeIndex].normal.y > 0.0f;
}

bool cGeo::QuerySector(Vect2 direction, Vect2 apex, float range, float halfAngle, EdgeFlags filter,
                       std::vector<sNearEdge>& found) const
{
    // The wedge is tested on whole edges: the tree may have cut the part in range from the part in the wedge.
    const cWedge wedge(apex, direction, halfAngle);
    tree.QueryCircle(apex, range, found, filter);
    std::erase_if(found, [&](const sNearEdge& near) {
        return !wedge.Meets(StartOf(edges[near.edgeIndex]), EndOf(edges[near.edgeIndex]));
    });
    return !found.empty();
}

} // namespace Physics
