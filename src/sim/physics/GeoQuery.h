#pragma once

#include "sim/core/Fwd.h"
#include "sim/physics/EdgeRef.h"
#include "util/HashedString.h"
#include "util/Matrix23.h"

#include <boost/container/small_vector.hpp>

#include <cfloat>

namespace Physics
{

class cGeo;
struct sGeoEdge;

/// As a radius: everything, however far.
constexpr float kAnyDistance = FLT_MAX;

struct sGeoRegion
{
    const cGeo* geo = nullptr;
    Matrix23 transform; ///< From the geometry to the world.
    Matrix23 inverse;
};

struct sGeoQueryHit
{
    Matrix23 transform;
    const cGeo* geo = nullptr;
    const sGeoEdge* edge = nullptr;
    float fraction = FLT_MAX;
    Vect2 point;
};

/// What blocks sight or light, gathered once for many casts within one tick. Transparent edges never stop these casts.
struct sGeoQuery
{
    /// Empties the query.
    void Init(bool bothFaces, bool ignoreOneWay, bool ignoreVents);

    // Each of these four starts afresh, with the level's occlusion geometry or else its static one.

    /// One-sided, with every brush and light occluder.
    void CollectAll(const Sim::cSimulation& simulation, bool ignoreOneWay, bool ignoreVents);
    /// With every brush, and every light occluder but those of one tag.
    void CollectAround(const Sim::cSimulation& simulation, bool bothFaces, bool ignoreOneWay, bool ignoreVents,
                       cHashedString skippedTag);
    /// One-sided and through one-way edges and vents, with the brushes and occluders near a point.
    void CollectNear(const Sim::cSimulation& simulation, Vect2 point, float radius);
    /// For light: two-sided, with the light-occlusion geometry, the brushes near a point and every occluder.
    void CollectRegions(const Sim::cSimulation& simulation, bool ignoreOneWay, bool ignoreVents, Vect2 point,
                        float radius);

    /// Adds brushes other than the level's.
    void CollectBrushes(const Sim::cSimulation& simulation, Vect2 point, float radius);
    /// An empty tag skips none.
    void CollectOccluders(const Sim::cSimulation& simulation, Vect2 point, float radius, cHashedString skippedTag = {});

    bool SegmentCast(Vect2 from, Vect2 to, sGeoQueryHit& hit) const;

    boost::container::small_vector<sGeoRegion, 16> regions;
    EdgeFlags filter = kEdgeTransparent;
    bool twoSided = false;
};

bool PointInAnyRegion(const sGeoQuery& query, Vect2 point);
bool IsSegmentClear(const sGeoQuery& query, Vect2 from, Vect2 to);

} // namespace Physics
