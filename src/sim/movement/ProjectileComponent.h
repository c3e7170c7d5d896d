#pragma once

#include "sim/combat/ProjectileFlight.h"
#include "sim/core/GameItemComponent.h"

#include <cstddef>
#include <optional>

namespace Sim
{

struct sSwingPoint;

struct sProjectileAttributes
{
    void Load(const LuaObject& lua);

    float collideDistance = 0.0f; ///< This near, the projectile has reached its target, and a pulled thrower it.
    bool releaseOnCollide = false;
    bool pullParentOnCollide = false;
    float pullParentAcceleration = 0.0f;
};

/// Flies a thrown rope along the path that targeting chose for it, then pulls its thrower, the item's root
/// owner, to the swing point or lets go.
class ProjectileComponent : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "projectile"; }
    void PostUpdate() override;
    void OnItemDestroyed() override;
    bool GetValue(cHashedString key, sValue& out) const override;

    /// Starts afresh on a copy of the record. An active one is the thrower's, and is released when the flight ends;
    /// any other is just a path to follow.
    void Launch(const sProjectileFlight& record);

private:
    const sProjectileAttributes& Attributes() const;
    bool HasFlight() const { return flight.active || !flight.pathPoints.empty(); }
    cGameItem* GetThrower() const;
    cGameItem* GetTargetItem() const;
    sSwingPoint* GetTargetSwingPoint() const;
    bool IsSwingPointFreeFor(const cGameItem& thrower) const;
    bool IsWithinReach(Vect2 point) const;

    bool ShouldContinue(const cGameItem& thrower) const;
    Vect2 GetFlightTarget(const cGameItem& thrower);
    Vect2 LeadTarget(const cGameItem& target);
    void Fly(cGameItem& thrower);
    void Steer(cGameItem& thrower, Vect2 target);
    bool AdvanceAlongPath(Vect2 target);
    void Arrive(cGameItem& thrower, Vect2 target);
    void Land(Vect2 target);
    void StopAt(Vect2 point);
    void KnockTargetAway() const;
    void PullParent(cGameItem& thrower, const sProjectileFlight& record);
    void WatchPull(cGameItem& thrower);
    void ReleaseRope();
    void EndFlight();

    sProjectileFlight flight;
    std::size_t nextPoint = 0;
    bool arrived = false;
    std::optional<Vect2> leadPoint; ///< Where a target in flight will be met; worked out once.
};

} // namespace Sim
