#include "contentbuild/level/scenery/LightPool.h"

#include "contentbuild/level/LevelSource.h"
#include "contentbuild/level/TriangleMesh.h"
#include "util/Geometry.h"

#include <algorithm>
#include <map>

namespace ContentBuild
{
namespace
{

/// Brightness is worked out at points no farther apart than this.
constexpr double kSpacing = 96.0;
constexpr double kSideStep = 0.05;
/// How much longer than the fringe is wide its joint may be, at a sharp corner.
constexpr float kLongestMitre = 1.5f;

/// The fractions along an edge at which others cross it, with its ends and enough steps between them.
std::vector<float> FindCuts(const sLevelEdge& edge, std::span<const sLevelEdge> others)
{
    const int steps = 1 + static_cast<int>(edge.start.Distance(edge.end) / kSpacing);
    std::vector<float> cuts;
    for (int step = 0; step <= steps; ++step)
        cuts.push_back(float(step) / float(steps));
    for (const sLevelEdge& other : others)
        if (float alongOther, along;
            Geometry::SegmentIntersect(edge.start, edge.end, other.start, other.end, alongOther, along))
            cuts.push_back(along);
    std::ranges::sort(cuts);
    return cuts;
}

class cPoolBuilder
{
public:
    cPoolBuilder(const sStaticLightShape& light, const cSolidUnion& solids) : light(light), solids(solids)
    {
        for (const Vect2 corner : light.shape.corners)
            reach = std::max(reach, corner.Distance(light.source));
    }

    void AddArea(std::span<const sLevelEdge> borders)
    {
        const auto isLit = [this](sPoint point) { return IsLit(point); };
        for (const Triangle& triangle : Triangulate(light.shape.Bounds(), kSpacing, borders, isLit))
            for (const Vect2 corner : triangle)
                vertices.push_back(VertexAt(corner));
    }

    void AddFringe(std::span<const sLevelEdge> shapeOutline, std::span<const sLevelEdge> walls)
    {
        for (const sLevelEdge& edge : shapeOutline)
            AddToRim(edge, walls, false);
        for (const sLevelEdge& wall : walls)
            AddToRim({wall.end, wall.start}, shapeOutline, true);
        for (const sLevelEdge& edge : rim)
        {
            const Sim::sLightVertex outerStart = OuterVertexAt(edge.start);
            const Sim::sLightVertex outerEnd = OuterVertexAt(edge.end);
            vertices.insert(vertices.end(), {VertexAt(edge.start), VertexAt(edge.end), outerEnd, VertexAt(edge.start),
                                             outerEnd, outerStart});
        }
    }

    std::vector<Sim::sLightVertex> vertices;

private:
    struct sJoint
    {
        Vect2 normalSum;
        int edges = 0;
    };

    bool IsLit(sPoint point) const { return light.shape.Contains(point) && !solids.Contains(point); }
    sJoint& JointAt(Vect2 point) { return joints[{std::lround(point.x * 4.0f), std::lround(point.y * 4.0f)}]; }

    /// Adds the parts of an edge that have light on their right. A wall along the shape's own edge is left to that.
    void AddToRim(const sLevelEdge& edge, std::span<const sLevelEdge> crossing, bool isWall)
    {
        const Vect2 outward = (edge.end - edge.start).Normalized().Perpendicular();
        const sPoint aside = sPoint::From(outward) * kSideStep;
        const std::vector<float> cuts = FindCuts(edge, crossing);
        for (std::size_t cut = 1; cut < cuts.size(); ++cut)
        {
            const Vect2 start = Vect2::Lerp(edge.start, edge.end, cuts[cut - 1]);
            const Vect2 end = Vect2::Lerp(edge.start, edge.end, cuts[cut]);
            const sPoint middle = (sPoint::From(start) + sPoint::From(end)) * 0.5;
            if (start.Distance(end) < kSideStep || !IsLit(middle - aside) ||
                (isWall && !light.shape.Contains(middle + aside)))
                continue;
            rim.push_back({start, end});
            for (sJoint* joint : {&JointAt(start), &JointAt(end)})
                *joint = {joint->normalSum + outward, joint->edges + 1};
        }
    }

    Sim::sLightVertex VertexAt(Vect2 point) const
    {
        const float brightness = 1.0f - light.falloff * point.Distance(light.source) / reach;
        Sim::sLightVertex vertex{point};
        vertex.colour = (light.colour * Colour{1.0f, 1.0f, 1.0f, brightness}).ToBytes();
        return vertex;
    }

    Sim::sLightVertex OuterVertexAt(Vect2 point)
    {
        const sJoint& joint = JointAt(point);
        const Vect2 mean = joint.normalSum / float(joint.edges);
        const float mitre = 1.0f / std::max(mean.Length(), 1.0f / kLongestMitre);
        Sim::sLightVertex vertex = VertexAt(point);
        vertex.position += mean.Normalized() * (light.feather * mitre);
        vertex.colour.a = 0;
        return vertex;
    }

    const sStaticLightShape& light;
    const cSolidUnion& solids;
    float reach = 1.0f;
    std::vector<sLevelEdge> rim; ///< Dark on their left.
    std::map<std::pair<long, long>, sJoint> joints;
};

} // namespace

std::vector<Sim::sLightVertex> MakeLightPool(const sStaticLightShape& light, const cSolidUnion& solids,
                                             std::span<const sLevelEdge> solidOutline)
{
    const AABB bounds = light.shape.Bounds().Grown(kBoxSlack);
    std::vector<sLevelEdge> walls;
    std::ranges::copy_if(solidOutline, std::back_inserter(walls),
                         [&](const sLevelEdge& edge) { return bounds.Intersects(edge.Bounds()); });
    const std::vector<sLevelEdge> shapeOutline = cSolidUnion({light.shape}).Outline();
    std::vector<sLevelEdge> borders = shapeOutline;
    borders.insert(borders.end(), walls.begin(), walls.end());

    cPoolBuilder builder(light, solids);
    builder.AddArea(borders);
    if (light.feather > 0.0f)
        builder.AddFringe(shapeOutline, walls);
    return std::move(builder.vertices);
}

} // namespace ContentBuild
