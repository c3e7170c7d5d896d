#pragma once

#include "sim/combat/AimState.h"
#include "sim/combat/ProjectileFlight.h"
#include "sim/core/GameItemComponent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Physics
{
class cTrajectory;
}

namespace Sim
{

class cTargetingDisplay;
struct sProjectileEntry;
struct sSwingPoint;
struct sTargetingAttributes;

/// Lets a character aim in slow motion, tag targets and throw its consumables. A throw only makes a flight record;
/// the state graph's actions launch the projectiles.
class TargetingComponent final : public cGameItemComponent
{
public:
    explicit TargetingComponent(cGameItem& owner);
    ~TargetingComponent() override;

    const sTargetingAttributes& GetTargetingAttributes() const;
    const sProjectileEntry* GetSelectedProjectile() const;
    const sProjectileEntry* GetAlwaysAimingProjectile() const;

    // Aiming (TargetingComponent.cpp).
    bool IsAiming() const { return aiming; }
    void SetAiming(bool aim);
    /// Ends aiming until the request to aim has been let go.
    void BreakOutOfAiming();
    const sAimState& GetAimState() const { return mainAim; }
    const sAimState& GetAlwaysAimingState() const { return alwaysAim; }
    /// Whether the always-aiming projectile has picked the swing point under the mouse pointer.
    bool HasHookTarget() const { return alwaysAim.pointerTarget && alwaysAim.swingPointId != kNoAcrobaticNode; }
    /// From the body to where the current state lets go of a projectile.
    Vect2 GetAimVector() const;
    /// From the body to `GetAimOrigin`.
    Vect2 GetInputAimVector() const;
    Vect2 GetAimOrigin() const;
    Vect2 GetAimPoint() const { return GetAimOrigin() + mainAim.launchVelocity; }
    /// Forgets all tags and flights, and retires what the owner has thrown.
    void Reset();

    // Throwing and tagging (Throwing.cpp).
    void Throw();
    void ThrowAlwaysAiming();
    bool CanThrow(const sProjectileEntry& entry) const;
    /// In the order in which they were made.
    const std::vector<sProjectileFlight>& GetFlights() const { return flights; }
    const sProjectileFlight* FindProjectileFlight(std::uint32_t serial) const;
    /// Keeps the record, which still counts against the consumable, until `ReleaseProjectile`.
    void DeactivateFlight(std::uint32_t serial);
    /// The record goes at the end of the tick.
    void ReleaseProjectile(std::uint32_t serial);
    void ClearTaggedFlights();

    // Projectiles in the level, by consumable (TrackedProjectiles.cpp).
    /// Tracks the item in place of an earlier one, which is told so.
    void SetTaggedItem(cHashedString consumable, ItemId itemId);
    bool IsTracked(cHashedString consumable) const;
    /// Triggers the tracked item and forgets it.
    void RemoveTag(cHashedString consumable);
    void ClearAllTags();
    void SetLastLaunched(cHashedString consumable, ItemId itemId) { lastLaunched[consumable] = itemId; }
    /// The item that was last launched.
    ItemId GetTagTarget(cHashedString consumable) const;

    bool QueryBool(cHashedString key, cHashedString tag, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    void Update(float dt) override;
    void PostUpdate() override { DropReleasedFlights(); }
    void OnItemDestroyed() override;
    cHashedString GetTypeId() const override { return "AimTagging"_hash; }
    const char* GetTypeName() const override { return "Targeting"; }

private:
    /// Held by another item, or in a state that takes no orders.
    bool IsRestrained() const;
    bool IsDisabled() const;
    void StartAiming();
    void StopAiming();
    /// False when there is none left.
    bool DrainEnergy() const;
    void UpdateAiming();
    void HoldTaggedSwingPoints() const;
    void UpdateAlwaysAiming();

    // Predicting (Aiming.cpp).
    void UpdateAimState(sAimState& state, const sProjectileEntry& entry);
    sAimTargets FollowControls(sAimState& state, const sProjectileEntry& entry);
    sAimTargets ComputeAim(sAimState& state, float angle, const sProjectileEntry& entry);
    bool MayTarget(const sProjectileEntry& entry) const { return aiming || CanThrow(entry); }
    void SetAimTargets(sAimState& state, const sAimTargets& targets);
    void SetAimTargetItem(sAimState& state, ItemId itemId);
    void SetAimSwingPoint(sAimState& state, AcrobaticNodeId swingPointId);
    void ResetAimState(sAimState& state);
    void ClearAim();

    void TagOrThrow(const sAimState& state, const sProjectileEntry* entry);
    void ThrowAtItem(const sProjectileEntry& entry, const sAimState& state);
    void ThrowAtSwingPoint(const sProjectileEntry& entry, const sAimState& state);
    void ThrowAtGround(const sProjectileEntry& entry, const sAimState& state);
    sProjectileFlight MakeFlight(FlightKind kind, const sProjectileEntry& entry, const sAimState& state, Vect2 target);
    void AddFlight(sProjectileFlight flight, const sProjectileEntry& entry, cHashedString throwerEvent);
    const sProjectileFlight* FindItemTag(ItemId itemId) const;
    const sProjectileFlight* FindSwingPointTag(AcrobaticNodeId swingPointId) const;
    const sProjectileFlight* FindGroundTag(Physics::sEdgeRef edge, Vect2 point) const;
    void Untag(const sProjectileFlight& flight);
    void AbandonFlight(const sProjectileFlight& flight);
    bool HasActiveFlight() const;
    const sSwingPoint* GetAimedSwingPoint() const;
    void DropReleasedFlights();
    void ForgetLostProjectiles();

    bool aiming = false;
    bool aimBlocked = false;
    sAimState mainAim;
    sAimState alwaysAim;
    std::unique_ptr<Physics::cTrajectory> trajectory;
    std::unique_ptr<cTargetingDisplay> display;

    std::vector<sProjectileFlight> flights;
    std::vector<std::uint32_t> releasedSerials;
    std::uint32_t nextSerial = 0;
    std::map<cHashedString, ItemId> trackedProjectiles;
    std::map<cHashedString, ItemId> lastLaunched;
};

} // namespace Sim
