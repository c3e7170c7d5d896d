#pragma once

#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"
#include "sim/physics/EdgeRef.h"
#include "sim/physics/GeoRef.h"
#include "sim/physics/GeoTree.h"
#include "util/AABB.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Physics
{

class cBrush;
class cDynamicObject;
class cPhysicsEntity;
struct sBodyDef;
struct sGeoEdge;
struct sPlacedEdge;

struct sSegmentHit
{
    sEdgeRef edge;
    float fraction = 0.0f; ///< Along the cast.
    Vect2 point;
    Vect2 normal;
};

/// How a run along a surface picks its next edge.
struct sSurfaceWalk
{
    bool forward = true;      ///< In the direction of the edges.
    bool pathingOnly = false; ///< Crosses only onto brushes marked for pathing.
    std::int32_t excludedBrush = kNoEntity;
    bool skipVentCheck = false; ///< Goes on past a vertex at which a vent opens.
};

/// The edges that count for a measured run.
struct sSurfaceKind
{
    float minSlope = 0.0f;
    float maxSlope = 0.0f; ///< Exclusive.
    cHashedString tag;     ///< Required of each edge, unless empty.
};

/// Lists that the entities reuse, so that a step allocates nothing.
struct sQueryScratch
{
    std::vector<sNearEdge> nearEdges;
    std::vector<sEdgeCrossing> crossings;
    std::vector<std::int32_t> edgeIndices;
};

/// Owns and steps the brushes and bodies of a level, and answers questions about their edges.
class cPhysicsWorld final : public Sim::cSimComponent
{
public:
    explicit cPhysicsWorld(Sim::cSimulation& simulation);
    ~cPhysicsWorld() override;

    const char* GetName() const override { return "PhysicsWorld"; }
    void AppendDebugText(cStringBuilder& text) const override;
    void OnDefinitionsReloaded() override;
    /// Empties the world, then adds the level's static geometry as brush 0.
    void OnLevelStart() override;
    void Update(float dt) override;

    /// Null when the geometry does not resolve.
    cBrush* AddBrush(cGeoRef reference);
    /// The brush is kept for `ReAddBrush`.
    void RemoveBrush(std::int32_t id);
    cBrush* ReAddBrush(std::int32_t id);

    /// The body does not move until it is activated.
    cDynamicObject* AddDynamicObject(const sBodyDef& def);
    /// Hands the body over to the caller; null for an unknown id.
    std::unique_ptr<cDynamicObject> RemoveDynamicObject(std::int32_t id);
    void ActivateBody(cDynamicObject& body);
    void DeactivateBody(const cDynamicObject& body);

    cPhysicsEntity* FindEntity(std::int32_t id) const;
    cBrush* FindBrush(std::int32_t id) const;
    cDynamicObject* FindDynamicObject(std::int32_t id) const;
    /// The item whose body the brush follows, or `kNoItem`.
    Sim::ItemId GetBrushOwner(std::int32_t brushId) const;
    /// By ascending id.
    const std::vector<std::unique_ptr<cBrush>>& GetBrushes() const { return brushes; }
    const AABB& GetLevelBounds() const;

    /// A brush was added or removed since the last step began.
    bool HaveBrushesChanged() const { return brushesChanged; }
    /// The last step found a brush that had moved.
    bool WereIntersectionsRecomputed() const { return intersectionsRecomputed; }

    /// Null unless the reference names an edge of a brush.
    const sGeoEdge* GetEdge(sEdgeRef edge) const;
    /// Not turned by the brush; zero when there is no such edge.
    Vect2 GetEdgeNormal(sEdgeRef edge) const;
    sPlacedEdge PlaceEdge(sEdgeRef edge) const;

    /// The nearest front face crossed. A miss leaves `hit` alone.
    bool SegmentCast(Vect2 from, Vect2 to, sSegmentHit& hit, EdgeFlags filter = kNoFilter,
                     std::int32_t excludedBrush = kNoEntity) const;
    /// Casts a fixed, long way; a hit moves `origin` to it.
    bool RayCast(Vect2& origin, Vect2 direction, sEdgeRef& edge) const;
    /// Follows a free fall; the hit's `fraction` is the time of the hit in seconds.
    bool BallisticCast(Vect2 start, Vect2 velocity, float maxTime, float timeStep, sSegmentHit& hit) const;
    bool IsPointInAnyBrush(Vect2 point) const;

    /// Where a walk leaves the edge that it is on, and onto which. False at the surface's end, which `next` then has.
    bool NextEdgeAlongSurface(const sSurfacePoint& from, const sSurfaceWalk& walk, sSurfacePoint& next) const;
    /// How far edges of one kind go on, bridging stretches of others up to `maxGap` long.
    float MeasureSurfaceRun(sSurfacePoint from, const sSurfaceWalk& walk, const sSurfaceKind& kind, float maxGap) const;
    /// Whether a walk toward the target gets there, bridging stretches of `maxSlope` or steeper up to `maxGap` long.
    bool IsConnectedAlongSurface(sSurfacePoint from, const sSurfacePoint& target, float maxSlope, float maxGap,
                                 std::int32_t excludedBrush = kNoEntity, bool skipVentCheck = false) const;
    /// Whether a walk that way gets to the target without a change between ground, stairs, wall and ceiling.
    bool IsOnSameSurfaceAhead(sSurfacePoint from, const sSurfacePoint& target, bool forward) const;

    sQueryScratch& Scratch() { return scratch; }

private:
    struct sFollower
    {
        cPhysicsEntity* entity;
        std::int32_t leaderId;
    };

    void UpdateEntities(float dt);
    void QueueForUpdate(cPhysicsEntity& entity);
    void ReleaseFollowers(std::int32_t leaderId);
    void MarkLightDirty(const cPhysicsEntity& entity) const;
    void Sweep(cDynamicObject& body) const;
    void UpdateBrushIntersections();
    const cBrush* FindLiveOrRemovedBrush(std::int32_t id) const;

    std::int32_t nextId = 0;
    std::vector<std::unique_ptr<cBrush>> brushes;        ///< By id.
    std::vector<std::unique_ptr<cBrush>> removedBrushes; ///< By id.
    std::vector<std::unique_ptr<cDynamicObject>> bodies; ///< By id.
    std::vector<cDynamicObject*> activeBodies;           ///< In the order of activation.
    bool brushesChanged = false;
    bool intersectionsRecomputed = false;

    std::vector<cPhysicsEntity*> ready;
    std::vector<sFollower> waiting;
    std::vector<std::int32_t> movedBrushes;
    sQueryScratch scratch;
};

} // namespace Physics
