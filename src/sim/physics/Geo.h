#pragma once

#include "sim/physics/EdgeRef.h"
#include "sim/physics/GeoTree.h"
#include "util/AABB.h"
#include "util/HashedString.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Physics
{

struct sGeoVertex
{
    std::vector<std::int32_t> edges; ///< Those that start or end here, ascending.
    Vect2 position;
};

/// A directed edge. Its free side is the one its normal points to: an edge that runs left to right faces up.
struct sGeoEdge
{
    /// True when a cast or a body with this one-way and vent filter passes through.
    bool IsIgnoredBy(EdgeFlags filter) const { return (MakeFilter(oneWay, vent) & filter) != 0; }

    std::int32_t startVertex = 0;
    std::int32_t endVertex = 0;
    std::int32_t previous = kNoEdge; ///< The neighbour that ends where this edge starts.
    std::int32_t next = kNoEdge;     ///< The neighbour that starts where this edge ends.
    Vect2 normal;
    Vect2 direction;
    float length = 0.0f;
    bool stairs = false;
    bool oneWay = false;
    bool vent = false;
    cTagSet tags;
};

/// A piece of collision geometry: tagged edges joined at shared vertices. It is given its segments, then linked
/// once, and never changes afterwards. Brushes place it in the world.
class cGeo
{
public:
    explicit cGeo(std::string_view geoName = {});
    cGeo(cGeo&&) noexcept;
    cGeo& operator=(cGeo&&) noexcept;
    ~cGeo();

    /// Splits the segment, and the edges it crosses, where they meet. A passable segment is one-way, and stairs too
    /// when it slopes. Segments shorter than the merge distance are dropped.
    void AddSegment(Vect2 start, Vect2 end, const cTagSet& tags = {}, bool passable = false);
    /// Joins each edge to its neighbours and builds the tree.
    void LinkEdges();

    const std::string& GetName() const { return name; }
    cHashedString GetId() const { return cHashedString(name); }
    bool IsBuilt() const { return scaffold == nullptr; }
    const std::vector<sGeoVertex>& GetVertices() const { return vertices; }
    const std::vector<sGeoEdge>& GetEdges() const { return edges; }
    const cGeoTree& GetTree() const { return tree; }
    /// The empty box when there are no edges.
    AABB GetBounds() const { return tree.GetBounds(); }

    /// Null for an index out of range.
    const sGeoEdge* GetEdge(std::int32_t index) const
    {
        return static_cast<std::size_t>(index) < edges.size() ? &edges[index] : nullptr;
    }
    Vect2 StartOf(const sGeoEdge& edge) const { return vertices[edge.startVertex].position; }
    Vect2 EndOf(const sGeoEdge& edge) const { return vertices[edge.endVertex].position; }

    /// True under the top of a solid.
    bool IsPointInside(Vect2 point) const;
    /// Replaces `found` with the edges within range of the apex and within the half angle of a unit direction.
    bool QuerySector(Vect2 direction, Vect2 apex, float range, float halfAngle, EdgeFlags filter,
                     std::vector<sNearEdge>& found) const;

private:
    struct sScaffold;

    std::int32_t FindOrAddVertex(Vect2 position);
    void AddPiece(Vect2 start, Vect2 end, const cTagSet& tags, bool passable, int depth);
    std::vector<float> CrossExistingEdges(Vect2 start, Vect2 end);
    void SplitEdge(std::int32_t index, Vect2 point);
    void AppendEdge(std::int32_t startVertex, std::int32_t endVertex, const cTagSet& tags, bool passable);
    void FileEdge(std::int32_t index);
    std::int32_t ChooseNeighbour(const sGeoEdge& edge, bool forward) const;
    float ScoreNeighbour(const sGeoEdge& edge, const sGeoEdge& candidate, bool forward) const;
    sGeoSegment MakeSegment(std::int32_t index) const;

    std::string name;
    std::vector<sGeoVertex> vertices;
    std::vector<sGeoEdge> edges;
    cGeoTree tree;
    std::unique_ptr<sScaffold> scaffold; ///< Finds nearby edges and vertices until there is a tree.
};

} // namespace Physics
