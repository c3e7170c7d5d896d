#include "sim/perception/LightVolume.h"

#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/physics/Brush.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Geometry.h"

#include <algorithm>
#include <tuple>

namespace Sim
{
namespace
{

/// The region of the level's own edges, and both ids of a side of the clip box; it sorts last.
constexpr std::uint32_t kNoId = ~0u;
/// So few chords are not worth merging along the clip box.
constexpr std::size_t kFewSegments = 4;

/// Colours and textures the triangles of an outline.
class cTriangleEmitter
{
public:
    cTriangleEmitter(const sLightCone& shape, std::vector<sLightVertex>& vertices)
        : cone(shape), output(vertices), toTexture(MakeTextureFrame(shape))
    {
    }

    void EmitTriangles(const std::vector<cLightBoundary::BoundarySegment>& segments)
    {
        for (const cLightBoundary::BoundarySegment& segment : segments)
        {
            const sLightVertex a = MakeRimVertex(segment.a);
            const sLightVertex b = MakeRimVertex(segment.b);
            output.insert(output.end(), {MakeVertex(cone.apex, cone.apexIntensity), a, b});

            const float width = segment.onEdge ? kWallFringeWidth : kArcFringeShare * cone.range;
            if (!cone.fringe || width <= kNarrowestFringe)
                continue;
            const sLightVertex outerB = MakeFringeVertex(segment.b, width);
            output.insert(output.end(), {a, MakeFringeVertex(segment.a, width), outerB, a, outerB, b});
            if (cone.decorative && &segment == &segments.front())
                EmitSideFringe(a, width, -kSideFringeAngle);
            if (cone.decorative && &segment == &segments.back())
                EmitSideFringe(b, width, kSideFringeAngle);
        }
    }

private:
    static constexpr float kWallFringeWidth = 30.0f;
    static constexpr float kArcFringeShare = 0.1f;
    static constexpr float kNarrowestFringe = 10.0f;
    static constexpr float kSideFringeAngle = 0.07853982f;
    static constexpr float kFalloffAtRange = 0.5f;

    /// From a point's offset from the apex to its texture coordinates. A still texture is centred on the apex; a
    /// scrolling one runs across and along the cone.
    static Matrix23 MakeTextureFrame(const sLightCone& cone)
    {
        if (!cone.uvScroll.DiffersFrom({}))
        {
            constexpr float kBorder = 0.1f;
            const float scale = 0.5f / (cone.range + kBorder);
            return Matrix23::FromAxes({scale, 0.0f}, {0.0f, scale}, {0.5f, 0.5f});
        }
        const Vect2 across = cone.direction.Perpendicular() * cone.range;
        Matrix23 inverse = Matrix23::Scale({});
        Matrix23::FromAxes(across, cone.direction * cone.range, across * -0.5f).Invert(inverse);
        return Matrix23::Multiply(inverse, Matrix23::Scale({cone.uvScale, cone.uvScale}));
    }

    sLightVertex MakeVertex(Vect2 point, float brightness) const
    {
        sLightVertex vertex;
        vertex.position = point;
        vertex.colour = ConeColour(cone, cone.colour.a * cone.edgeIntensity * brightness);
        vertex.uv = toTexture.TransformPoint(point - cone.apex);
        return vertex;
    }

    sLightVertex MakeRimVertex(Vect2 point) const
    {
        return MakeVertex(point, 1.0f - kFalloffAtRange * point.Distance(cone.apex) / cone.range);
    }

    sLightVertex MakeFringeVertex(Vect2 rim, float width) const
    {
        return MakeVertex(rim + (rim - cone.apex).Normalized() * width, 0.0f);
    }

    void EmitSideFringe(const sLightVertex& rim, float width, float angle)
    {
        const sLightVertex outer = MakeFringeVertex(rim.position, width);
        const sLightVertex aside = MakeVertex(cone.apex + (outer.position - cone.apex).Rotate(angle), 0.0f);
        output.insert(output.end(), {MakeVertex(cone.apex, 1.0f), rim, aside, rim, outer, aside});
    }

    const sLightCone& cone;
    std::vector<sLightVertex>& output;
    Matrix23 toTexture;
};

} // namespace

void cLightVolume::Build(const sLightCone& shape, const cSimulation& simulation, std::vector<sLightVertex>& output)
{
    cone = shape;
    if (!(cone.range > 0.0f) || IsApexBlocked(simulation))
        return;
    boundary.AddConeArc(cone);
    edges.clear();
    if (HasClipBox())
        AddClipBox();
    CollectEdges(simulation);
    ClipBoundary();
    cTriangleEmitter(cone, output).EmitTriangles(boundary.GetSegments());
}

bool cLightVolume::IsApexBlocked(const cSimulation& simulation)
{
    if (!simulation.GetLevelData().bounds.Contains(cone.apex))
        return true;
    regions.CollectRegions(simulation, cone.ignoreOneWays, cone.passesVents, cone.apex, cone.range);
    return Physics::PointInAnyRegion(regions, cone.apex);
}

bool cLightVolume::HasClipBox() const
{
    const Vect2 size = cone.clipBox.GetSize();
    return size.x > 0.0f && size.y > 0.0f;
}

void cLightVolume::AddClipBox()
{
    const auto [min, max] = cone.clipBox;
    const Vect2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}, min};
    for (std::size_t side = 0; side + 1 < std::size(corners); ++side)
    {
        const Vect2 nearest = Geometry::ClosestPointOnSegment(cone.apex, corners[side], corners[side + 1]);
        InsertEdge({nearest.DistanceSq(cone.apex), kNoId, kNoId, corners[side], corners[side + 1]});
    }
    if (boundary.GetSegments().size() > kFewSegments)
    {
        ClipBoundary();
        boundary.MergeStraightRuns();
    }
}

void cLightVolume::CollectEdges(const cSimulation& simulation)
{
    const LevelData& level = simulation.GetLevelData();
    if (const Physics::cGeo* walls = level.occlusionGeo ? level.occlusionGeo.get() : level.staticGeo.get())
        CollectEdges(*walls, kNoId, {}, {});

    if (const Physics::cPhysicsWorld* world = simulation.GetPhysicsWorld())
        for (const auto& brush : world->GetBrushes())
            if (brush->GetId() != Physics::kLevelBrush && brush->GetGeo())
                CollectEdges(*brush->GetGeo(), brush->GetId(), brush->GetTransform(), brush->GetInverse());
}

void cLightVolume::CollectEdges(const Physics::cGeo& geometry, std::uint32_t regionId, const Matrix23& transform,
                                const Matrix23& inverse)
{
    const Vect2 apex = inverse.TransformPoint(cone.apex);
    if (!geometry.GetBounds().IntersectsCircle(apex, cone.range))
        return;

    const Physics::EdgeFlags filter =
        Physics::kEdgeTransparent | Physics::MakeFilter(cone.ignoreOneWays, cone.passesVents);
    // The sector turns with the apex, or a rotated brush would be searched on the wrong side.
    geometry.QuerySector(inverse.TransformVector(cone.direction).Normalized(), apex, cone.range, cone.halfAngle, filter,
                         nearEdges);
    for (const Physics::sNearEdge& near : nearEdges)
    {
        const Physics::sGeoEdge& edge = *geometry.GetEdge(near.edgeIndex);
        const bool facesApex = (apex - geometry.StartOf(edge)).Dot(edge.normal) > 0.0f;
        if (!facesApex && !edge.oneWay)
            continue;
        const Vect2 start = transform.TransformPoint(geometry.StartOf(edge));
        const Vect2 end = transform.TransformPoint(geometry.EndOf(edge));
        if (!HasClipBox() || cone.clipBox.IntersectsSegment(start, end))
            InsertEdge({near.distanceSq, regionId, static_cast<std::uint32_t>(near.edgeIndex), start, end});
    }
}

void cLightVolume::InsertEdge(const Edge& edge)
{
    const auto order = [](const Edge& e) { return std::tuple(e.distanceSq, e.regionId, e.edgeIndex); };
    edges.insert(std::ranges::lower_bound(edges, order(edge), {}, order), edge);
}

void cLightVolume::ClipBoundary()
{
    float limit = cone.range * cone.range;
    for (const Edge& edge : edges)
    {
        if (limit < edge.distanceSq)
            break;
        limit = boundary.Clip(edge.start, edge.end, edge.distanceSq);
    }
}

} // namespace Sim
