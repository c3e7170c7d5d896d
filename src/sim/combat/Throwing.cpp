#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/combat/TargetingDisplay.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/output/UIEvents.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

/// To the thrower, in place of "ontargettag", for a projectile that acts around it.
constexpr cHashedString kAreaTaggedEvent{0x2A1D11A2};

template <class Predicate>
const sProjectileFlight* FindFlight(const std::vector<sProjectileFlight>& flights, Predicate matches)
{
    const auto found = std::ranges::find_if(flights, matches);
    return found == flights.end() ? nullptr : &*found;
}

} // namespace

void TargetingComponent::Throw()
{
    const sProjectileEntry* entry = GetSelectedProjectile();
    if (aiming)
    {
        TagOrThrow(mainAim, entry);
        return;
    }
    if (!entry)
        return;

    if (IsTracked(entry->consumable))
        RemoveTag(entry->consumable);
    else
    {
        UpdateAimState(mainAim, *entry);
        TagOrThrow(mainAim, entry);
        // With nothing to throw at, the throw action launches along the combat aim.
        if (cCombatComponent* combat = GetItem().GetCombat(); combat && !HasActiveFlight())
        {
            combat->SetAimMode(AimMode::Targeting);
            combat->LockAim();
        }
    }
    ClearAim();
}

void TargetingComponent::ThrowAlwaysAiming()
{
    const sProjectileEntry* entry = GetAlwaysAimingProjectile();
    if (!entry)
        return;
    if (!aiming)
        UpdateAimState(alwaysAim, *entry);
    TagOrThrow(alwaysAim, entry);
    if (!aiming)
        ClearAim();
}

bool TargetingComponent::CanThrow(const sProjectileEntry& entry) const
{
    const auto thrown = std::ranges::count(flights, entry.consumable, &sProjectileFlight::consumable);
    const cPlayerInventoryComponent* inventory = GetItem().GetInventory();
    if (!inventory || thrown >= (aiming ? entry.maxTargets : 1))
        return false;
    return thrown < inventory->GetItemCount(entry.consumable) || inventory->HasInfiniteAmmo(entry.consumable);
}

void TargetingComponent::TagOrThrow(const sAimState& state, const sProjectileEntry* entry)
{
    cGameItem& self = GetItem();
    if (!entry || !self.GetInventory()->CanUseConsumable(entry->consumable))
    {
        GetSimulation().SendExternalEvent(cUIGenericEvent("consumable_on_cooldown"_hash));
        self.SendStateGraphEvent("ontargettagfail"_hash);
        return;
    }
    if (self.HasStateTag("noaim"_hash) || IsRestrained() || IsTracked(entry->consumable))
        return;

    const auto toggle = [&](const sProjectileFlight* existingTag, auto throwAtTarget) {
        if (aiming && existingTag)
            Untag(*existingTag);
        else if (CanThrow(*entry))
            (this->*throwAtTarget)(*entry, state);
    };
    if ((entry->canTagItems || entry->targetMode == TargetMode::Area) && state.targetItemId != kNoItem)
        toggle(FindItemTag(state.targetItemId), &TargetingComponent::ThrowAtItem);
    else if (entry->canTagSwingPoints)
        toggle(FindSwingPointTag(state.swingPointId), &TargetingComponent::ThrowAtSwingPoint);
    else if (entry->canTagCollision && state.edge.IsValid())
        toggle(FindGroundTag(state.edge, state.targetPoint), &TargetingComponent::ThrowAtGround);
    else if (entry->canTagCollision || aiming)
        self.SendStateGraphEvent("ontargettagfail"_hash);
}

void TargetingComponent::ThrowAtItem(const sProjectileEntry& entry, const sAimState& state)
{
    cGameItem* target = GetSimulation().FindGameItem(state.targetItemId);
    if (!target)
        return;
    sProjectileFlight flight = MakeFlight(FlightKind::Item, entry, state, Combat::GetTargetPoint(*target));
    flight.targetItemId = target->GetId();
    flight.targetPoint = target->GetPosition();

    const bool isArea = entry.targetMode == TargetMode::Area;
    if (!isArea)
        target->SendStateGraphEvent("ontargettagged"_hash);
    AddFlight(std::move(flight), entry, isArea ? kAreaTaggedEvent : "ontargettag"_hash);
}

void TargetingComponent::ThrowAtSwingPoint(const sProjectileEntry& entry, const sAimState& state)
{
    const sSwingPoint* node = FindSwingPoint(GetSimulation(), state.swingPointId);
    if (!node)
        return;
    sProjectileFlight flight = MakeFlight(FlightKind::SwingPoint, entry, state, node->position);
    flight.swingPointId = node->id;
    AddFlight(std::move(flight), entry, "ontargettag"_hash);
}

void TargetingComponent::ThrowAtGround(const sProjectileEntry& entry, const sAimState& state)
{
    sProjectileFlight flight = MakeFlight(FlightKind::Ground, entry, state, state.targetPoint);
    flight.edge = state.edge;
    flight.surfaceNormal = state.surfaceNormal;
    if (state.pathPoints.size() >= 2)
        flight.direction = (state.pathPoints[1] - state.pathPoints[0]).Normalized();
    AddFlight(std::move(flight), entry, "ontargettag"_hash);
}

sProjectileFlight TargetingComponent::MakeFlight(FlightKind kind, const sProjectileEntry& entry, const sAimState& state,
                                                 Vect2 target)
{
    const Vect2 origin = GetItem().GetPosition() + GetAimVector();
    sProjectileFlight flight;
    flight.serial = nextSerial++;
    flight.kind = kind;
    flight.consumable = entry.consumable;
    flight.creationTime = GetSimulation().GetTime();
    flight.active = true;
    flight.thrownWhileAiming = aiming;
    flight.targetPoint = target;
    flight.direction = (target - origin).Normalized();
    flight.pathPoints = state.pathPoints;
    if (kind == FlightKind::Item || entry.targetMode != TargetMode::Arc)
        flight.pathPoints.insert(flight.pathPoints.begin(), origin);
    return flight;
}

void TargetingComponent::AddFlight(sProjectileFlight flight, const sProjectileEntry& entry, cHashedString throwerEvent)
{
    GetItem().SendStateGraphEvent(throwerEvent);
    if (aiming)
        display->ShowTag(flight, entry);
    flights.push_back(std::move(flight));
}

const sProjectileFlight* TargetingComponent::FindProjectileFlight(std::uint32_t serial) const
{
    return FindFlight(flights, [&](const sProjectileFlight& flight) { return flight.serial == serial; });
}

const sProjectileFlight* TargetingComponent::FindItemTag(ItemId itemId) const
{
    return FindFlight(flights, [&](const sProjectileFlight& flight) { return flight.targetItemId == itemId; });
}

const sProjectileFlight* TargetingComponent::FindSwingPointTag(AcrobaticNodeId swingPointId) const
{
    return FindFlight(flights, [&](const sProjectileFlight& flight) {
        return flight.kind == FlightKind::SwingPoint && flight.swingPointId == swingPointId;
    });
}

const sProjectileFlight* TargetingComponent::FindGroundTag(Physics::sEdgeRef edge, Vect2 point) const
{
    const float reach = GetTargetingAttributes().segmentTagDistance;
    return FindFlight(flights, [&](const sProjectileFlight& flight) {
        return flight.edge == edge && flight.targetPoint.DistanceSq(point) < reach * reach;
    });
}

bool TargetingComponent::HasActiveFlight() const
{
    return std::ranges::any_of(flights, &sProjectileFlight::active);
}

void TargetingComponent::Untag(const sProjectileFlight& flight)
{
    if (cGameItem* target = GetSimulation().FindGameItem(flight.targetItemId))
    {
        target->SendStateGraphEvent("ontargettagremoved"_hash);
        display->ShowTaggableItemMark(*target);
    }
    GetItem().SendStateGraphEvent("ontargettagremove"_hash);
    ReleaseProjectile(flight.serial);
}

void TargetingComponent::AbandonFlight(const sProjectileFlight& flight)
{
    display->RemoveTagEffect(flight.serial);
    if (flight.targetItemId == kNoItem)
        return;
    if (cGameItem* target = GetSimulation().FindGameItem(flight.targetItemId))
        target->SendStateGraphEvent("ontargettagremoved"_hash);
    GetItem().SendStateGraphEvent("ontargettagremove"_hash);
}

void TargetingComponent::DeactivateFlight(std::uint32_t serial)
{
    if (const auto flight = std::ranges::find(flights, serial, &sProjectileFlight::serial); flight != flights.end())
        flight->active = false;
    display->RemoveTagEffect(serial);
}

void TargetingComponent::ReleaseProjectile(std::uint32_t serial)
{
    if (!FindProjectileFlight(serial))
        return;
    DeactivateFlight(serial);
    releasedSerials.push_back(serial);
}

void TargetingComponent::DropReleasedFlights()
{
    for (const std::uint32_t serial : releasedSerials)
        std::erase_if(flights, [&](const sProjectileFlight& flight) { return flight.serial == serial; });
    releasedSerials.clear();
}

void TargetingComponent::ClearTaggedFlights()
{
    for (const sProjectileFlight& flight : flights)
        if (flight.active)
            AbandonFlight(flight);
    std::erase_if(flights, [](const sProjectileFlight& flight) { return flight.active; });
}

} // namespace Sim
