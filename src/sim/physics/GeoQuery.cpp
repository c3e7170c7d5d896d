#include "sim/physics/GeoQuery.h"

#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/perception/LightManager.h"
#include "sim/physics/Brush.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsWorld.h"

#include <algorithm>

namespace Physics
{
namespace
{

void AddLevelGeo(sGeoQuery& query, const cGeo* geo)
{
    if (geo)
        query.regions.push_back({geo, {}, {}});
}

void AddLevelRegion(sGeoQuery& query, const Sim::cSimulation& simulation)
{
    const Sim::LevelData& level = simulation.GetLevelData();
    AddLevelGeo(query, level.occlusionGeo ? level.occlusionGeo.get() : level.staticGeo.get());
}

/// Adds a region whose bounds meet a circle in the world.
void AddIfNear(sGeoQuery& query, const sGeoRegion& region, Vect2 point, float radius)
{
    if (region.geo && (radius == kAnyDistance ||
                       region.geo->GetBounds().IntersectsCircle(region.inverse.TransformPoint(point), radius)))
        query.regions.push_back(region);
}

bool CastInRegion(const sGeoQuery& query, const sGeoRegion& region, Vect2 from, Vect2 to, sEdgeCrossing& crossing)
{
    return region.geo &&
           region.geo->GetTree().SegmentCast(region.inverse.TransformPoint(from), region.inverse.TransformPoint(to),
                                             query.twoSided, query.filter, crossing);
}

} // namespace

void sGeoQuery::Init(bool bothFaces, bool ignoreOneWay, bool ignoreVents)
{
    regions.clear();
    filter = kEdgeTransparent | MakeFilter(ignoreOneWay, ignoreVents);
    twoSided = bothFaces;
}

void sGeoQuery::CollectAll(const Sim::cSimulation& simulation, bool ignoreOneWay, bool ignoreVents)
{
    CollectAround(simulation, false, ignoreOneWay, ignoreVents, {});
}

void sGeoQuery::CollectAround(const Sim::cSimulation& simulation, bool bothFaces, bool ignoreOneWay, bool ignoreVents,
                              cHashedString skippedTag)
{
    Init(bothFaces, ignoreOneWay, ignoreVents);
    AddLevelRegion(*this, simulation);
    CollectBrushes(simulation, {}, kAnyDistance);
    CollectOccluders(simulation, {}, kAnyDistance, skippedTag);
}

void sGeoQuery::CollectNear(const Sim::cSimulation& simulation, Vect2 point, float radius)
{
    Init(false, true, true);
    AddLevelRegion(*this, simulation);
    CollectBrushes(simulation, point, radius);
    CollectOccluders(simulation, point, radius);
}

void sGeoQuery::CollectRegions(const Sim::cSimulation& simulation, bool ignoreOneWay, bool ignoreVents, Vect2 point,
                               float radius)
{
    Init(true, ignoreOneWay, ignoreVents);
    AddLevelRegion(*this, simulation);
    AddLevelGeo(*this, simulation.GetLevelData().lightOcclusionGeo.get());
    CollectBrushes(simulation, point, radius);
    CollectOccluders(simulation, point, kAnyDistance);
}

void sGeoQuery::CollectBrushes(const Sim::cSimulation& simulation, Vect2 point, float radius)
{
    for (const auto& brush : simulation.GetPhysicsWorld()->GetBrushes())
    {
        if (brush->GetId() != kLevelBrush)
            AddIfNear(*this, {brush->GetGeo(), brush->GetTransform(), brush->GetInverse()}, point, radius);
    }
}

void sGeoQuery::CollectOccluders(const Sim::cSimulation& simulation, Vect2 point, float radius,
                                 cHashedString skippedTag)
{
    const Sim::cLightManager* lights = simulation.GetLightManager();
    if (!lights)
        return;
    for (const Sim::cLightManager::Occluder& occluder : lights->GetOccluders())
    {
        if (!skippedTag || occluder.tag != skippedTag)
        {
            const cGeo* geo = cGeoManager::Instance().FindGeo(occluder.geometry);
            AddIfNear(*this, {geo, occluder.transform, occluder.inverse}, point, radius);
        }
    }
}

bool sGeoQuery::SegmentCast(Vect2 from, Vect2 to, sGeoQueryHit& hit) const
{
    if (!(from.DistanceSq(to) > 0.0f))
        return false;

    hit.fraction = FLT_MAX;
    for (const sGeoRegion& region : regions)
    {
        sEdgeCrossing crossing;
        if (CastInRegion(*this, region, from, to, crossing) && crossing.fraction < hit.fraction)
        {
            hit = {region.transform, region.geo, region.geo->GetEdge(crossing.edgeIndex), crossing.fraction,
                   from + (to - from) * crossing.fraction};
        }
    }
    return hit.fraction < FLT_MAX;
}

bool PointInAnyRegion(const sGeoQuery& query, Vect2 point)
{
    return std::ranges::any_of(query.regions, [point](const sGeoRegion& region) {
        return region.geo && region.geo->IsPointInside(region.inverse.TransformPoint(point));
    });
}

bool IsSegmentClear(const sGeoQuery& query, Vect2 from, Vect2 to)
{
    sEdgeCrossing crossing;
    return std::ranges::none_of(
        query.regions, [&](const sGeoRegion& region) { return CastInRegion(query, region, from, to, crossing); });
}

} // namespace Physics
