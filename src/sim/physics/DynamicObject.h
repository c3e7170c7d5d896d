#pragma once

#include "sim/core/ItemId.h"
#include "sim/physics/BodyDef.h"
#include "sim/physics/EdgeRef.h"
#include "sim/physics/PhysicsEntity.h"
#include "sim/physics/Trajectory.h"
#include "util/Vect2.h"

#include <cstdint>
#include <vector>

namespace Physics
{

struct sGeoEdge;
struct sPlacedEdge;

/// Where a body touches an edge, in world coordinates.
struct sContact
{
    sEdgeRef edge;
    Vect2 point;  ///< The edge's nearest to the body's centre.
    Vect2 toward; ///< Unit, from the centre to the point.
    Vect2 normal;
    Vect2 direction;
    float distance = 0.0f;
    float parameter = 0.0f; ///< 0 at the edge's start, 1 at its end.
    bool clingable = false; ///< May support the body.
};

/// A contact that the body bounces off, unless something supports it.
struct sImpact
{
    sEdgeRef edge;
    Vect2 point;
    Vect2 normal;
    float parameter = 0.0f;
    Vect2 bounceVelocity;
};

/// Where a walk ends; the edge is not valid when it ran off the surface.
struct sWalkEnd
{
    sEdgeRef edge;
    float parameter = 0.0f;
};

/// A circle that falls, bounces, and walks along whatever floor, wall or ceiling supports it.
/// Its state is public: moves, actions and controllers all steer a body by writing to it.
class cDynamicObject final : public cPhysicsEntity
{
public:
    cDynamicObject(cPhysicsWorld& owner, std::int32_t bodyId, const sBodyDef& definition);

    void Update(float dt) override;
    std::int32_t GetFollowedBrushId() const override { return supported ? support.edge.brushId : kNoEntity; }
    Vect2 GetPosition() const { return position; }

    /// Asks for a velocity, which at the next update replaces the body's own and lifts it off its support.
    /// Requests between two updates add up.
    void AddMove(Vect2 request);
    /// Moves without sweeping, then collides at the new place.
    void Teleport(Vect2 point);
    /// Forgets contacts, impacts and support.
    void ResetContacts();
    /// Drops every speed, force and request.
    void ResetMotion();

    void AddIgnoredBrush(std::int32_t brushId);
    void RemoveIgnoredBrush(std::int32_t brushId);
    bool IgnoresBrush(std::int32_t brushId) const;
    bool IsColliding() const { return def.collides && !def.fixed; }
    bool IsSupportedBy(std::int32_t brushId) const { return supported && support.edge.brushId == brushId; }

    /// The predicted flight, computed at most once a step.
    const cTrajectory& GetTrajectory();
    void ComputeTrajectory();

    /// Finds the contacts and picks the support among them.
    void CollideWithEdges();
    /// Resolves the deepest penetration; false when there is none to speak of.
    bool PushOut();

    // Distances along a surface are positive in the direction of its edges.
    sWalkEnd WalkSurface(float distance) const;
    bool CanWalk(float distance) const { return WalkSurface(distance).edge.IsValid(); }
    bool CanWalkOnto(sEdgeRef edge) const;
    /// True when the body is still on a surface afterwards.
    bool MoveAlongSurface(float distance);
    /// Walks the part of the displacement that lies along the support, then collides.
    void MoveAlongSupport(Vect2 displacement);

    sBodyDef def;
    Sim::ItemId ownerItemId = Sim::kNoItem;

    Vect2 position;
    Vect2 velocity;
    Vect2 force;         ///< Gathered by callers and spent by the next update.
    Vect2 startPosition; ///< At the start of the last update.
    Vect2 requestedVelocity;
    bool velocityRequested = false;
    float groundSpeed = 0.0f; ///< Along the support; positive toward the side the body faces.
    bool frictionOn = true;
    bool facingRight = true;
    bool paused = false;  ///< Carried by its support, but does not move by itself.
    bool dormant = false; ///< Left out of the update altogether.

    bool supported = false;
    bool atLedge = false;
    bool wasAtLedge = false; ///< Before the last update.
    bool squeezed = false;   ///< Between its support and a surface that faces it.
    sContact support;        ///< Stale unless `supported`.
    sContact lastSupport;
    std::vector<sContact> contacts; ///< By brush, then by edge.
    std::vector<sImpact> impacts;

    float fallDistance = 0.0f;
    float impactSpeed = 0.0f; ///< Into the surface, at the last landing.
    Vect2 impactVelocity;
    float impactFallDistance = 0.0f;

    cTrajectory trajectory;

private:
    void BeginStep();
    void RideSupport();
    void Integrate(float dt, bool placed);
    void ApplyGravity(float dt);
    void ApplyVelocityRequest();
    void KeepOnRail();

    bool MakeContact(const sPlacedEdge& placed, Vect2 localCentre, Vect2 localPoint, sContact& contact) const;
    bool PassesOneWayGoingDown(const sPlacedEdge& placed) const;
    bool PassesStairs(const sPlacedEdge& placed) const;
    bool CanClingTo(const sGeoEdge& edge, Vect2 normal) const;
    void AddContact(const sContact& contact);
    void ChooseSupport();
    bool CanBeSupport(const sContact& contact) const;
    float ScoreSupport(const sContact& contact, Vect2 heading) const;
    void LandOn(const sContact& contact);
    bool IsPassedGoingDown(const sContact& contact) const;

    bool UpdateGroundMovement(float dt);
    bool CanWalkOnto(const sPlacedEdge& placed) const;
    bool RefusesAtJunction(const sPlacedEdge& placed, bool forward) const;
    bool AcceptsDetour(const sPlacedEdge& placed) const;
    void TakeJunction(sWalkEnd& walk, std::int32_t edgeLeft, bool forward) const;
    void StandAt(const sPlacedEdge& placed, float parameter);
    bool IsHeadingReversed() const;

    sContact previousSupport;
    std::vector<sContact> previousContacts;
    std::vector<std::int32_t> ignoredBrushes; ///< Ascending.
    bool wasSupported = false;                ///< At the start of the last update.
    bool bounced = false;                     ///< In the last collision.
    bool teleported = false;
    bool trajectoryComputed = false;
};

} // namespace Physics
