#pragma once

#include "sim/physics/EdgeRef.h"
#include "sim/physics/GeoRef.h"
#include "sim/physics/PhysicsEntity.h"
#include "util/HashedString.h"
#include "util/Matrix23.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Physics
{

class cDynamicObject;

/// A body's touch on one edge of a brush.
struct sObjectContact
{
    std::int32_t bodyId = kNoEntity;
    Vect2 point;
    Vect2 impulse; ///< Zero unless the body is new to the brush this step.
};

/// Where an edge of a brush crosses an edge of another: the place at which a walk changes brush.
struct sBrushIntersection
{
    std::int32_t ownEdge = kNoEdge;
    Vect2 point; ///< In the world.
    float ownParameter = 0.0f;
    float otherParameter = 0.0f;
    sEdgeRef other;
};

struct sSweepHit
{
    std::int32_t edgeIndex = kNoEdge;
    float fraction = 0.0f;      ///< Along the motion.
    float edgeParameter = 0.0f; ///< Along the edge.
};

/// A geometry placed in the world. It may follow a body, or a symbol in the animation of that body's item.
class cBrush final : public cPhysicsEntity
{
public:
    cBrush(cPhysicsWorld& owner, std::int32_t brushId, cGeoRef reference);

    void Update(float dt) override;
    void DropGeometryCache() override { geo = nullptr; }
    /// Ignores the brush's rotation.
    bool GetBounds(AABB& bounds) const override;
    std::int32_t GetFollowedBrushId() const override { return followedBody; }

    /// Null when the reference does not resolve; the brush is inert then.
    const cGeo* GetGeo() const { return geo ? geo : ResolveGeo(); }
    cGeoRef GetGeoRef() const { return geoRef; }
    /// Also makes the bodies that touch the brush collide afresh.
    void SetGeoRef(cGeoRef reference);

    /// Puts the brush somewhere without its having moved there.
    void Place(Vect2 point, float radians = 0.0f);
    /// The body never collides with the brush afterwards.
    void AttachToBody(cDynamicObject& body, cHashedString symbol);

    Vect2 GetPosition() const { return position; }
    float GetAngle() const { return angle; }
    Vect2 GetVelocity() const { return velocity; }
    const Matrix23& GetTransform() const { return transform; }
    const Matrix23& GetInverse() const { return inverse; }
    const Matrix23& GetPreviousInverse() const { return previousInverse; }

    /// The first front face that a point meets on its way, allowing for the brush's own motion this step.
    bool SweepCast(Vect2 from, Vect2 to, EdgeFlags filter, sSweepHit& hit) const;

    void AddObjectContact(std::int32_t bodyId, Vect2 point, Vect2 impulse);
    /// This step's; a body appears once for each edge that it touches.
    const std::vector<sObjectContact>& GetContacts() const { return contacts; }

    /// By own edge, then along it.
    const std::vector<sBrushIntersection>& GetIntersections() const { return intersections; }
    /// The nearest crossing on an edge beyond a parameter, or null.
    const sBrushIntersection* FindNextIntersection(std::int32_t edgeIndex, float parameter, bool forward,
                                                   std::int32_t excludedBrush) const;
    /// Records, in both brushes, each place where their edges cross.
    static bool FindIntersections(cBrush& first, cBrush& second);
    void RemoveIntersectionsWith(std::int32_t brushId);
    /// `brushIds` is ascending.
    void RemoveIntersectionsWithAny(std::span<const std::int32_t> brushIds);
    void ClearIntersections() { intersections.clear(); }
    bool HasStaleIntersections() const { return !stationary || intersectionsDirty; }

    bool intersectionsDirty = true; ///< Placed or given a geometry since the world's last step.
    bool pathing = false;           ///< Surface runs for path finding cross only onto such brushes.

private:
    const cGeo* ResolveGeo() const;
    void FollowBody(const cDynamicObject& body);
    void UpdateTransforms();
    void InsertIntersection(const sBrushIntersection& crossing);

    cGeoRef geoRef;
    mutable const cGeo* geo = nullptr;

    Vect2 position;
    float angle = 0.0f;
    Vect2 velocity;
    Matrix23 transform;
    Matrix23 inverse;
    Matrix23 previousInverse;

    std::int32_t followedBody = kNoEntity;
    cHashedString followedSymbol;

    std::vector<sObjectContact> contacts;
    std::vector<std::int32_t> previousBodies; ///< Those that touched it in the step before, ascending.
    std::vector<sBrushIntersection> intersections;
};

} // namespace Physics
