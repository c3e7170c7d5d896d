#include "sim/combat/ProjectileLaunch.h"

#include "sim/combat/CombatComponent.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/ProjectileComponent.h"
#include "sim/physics/MotionControllers.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Log.h"

#include <memory>

namespace Sim
{
namespace
{

/// How much of the way to a wall in front of its hand a thrower lets go.
constexpr float kShortOfWall = 0.99f;

/// Null for a consumable that is not thrown.
const sProjectileEntry* AnnounceUse(const cGameItem& thrower, cHashedString consumable)
{
    cSimulation& simulation = thrower.GetSimulation();
    simulation.SendEvent(cItemUsedEvent(simulation, consumable));
    return thrower.GetTargeting()->GetTargetingAttributes().FindProjectile(consumable);
}

Vect2 FindFlightStart(const cGameItem& thrower, const sProjectileEntry& entry, const sProjectileFlight& flight)
{
    if (!flight.pathPoints.empty())
        return flight.pathPoints.front();
    return entry.targetMode == TargetMode::Area ? thrower.GetPosition() : thrower.GetTargeting()->GetAimPoint();
}

Vect2 FindReleasePoint(const cGameItem& thrower, const sProjectileEntry& entry)
{
    const Vect2 body = thrower.GetPosition();
    if (entry.targetMode == TargetMode::Area)
        return body;
    const Vect2 hand = body + thrower.GetTargeting()->GetAimVector();
    const Physics::cPhysicsWorld* world = thrower.GetSimulation().GetPhysicsWorld();
    if (Physics::sSegmentHit hit; world && world->SegmentCast(body, hand, hit, Physics::kEdgeOneWay))
        return body + (hit.point - body) * kShortOfWall;
    return hand;
}

void SendOff(const cGameItem& projectile, Vect2 velocity)
{
    const cPhysicsComponent* physics = projectile.GetPhysics();
    if (physics && physics->IsSupported())
        physics->Body().AddMove(velocity);
    else if (physics)
        physics->Body().velocity = velocity;
}

void HandOverFlight(TargetingComponent& targeting, const cGameItem& projectile, const sProjectileFlight& flight)
{
    if (cCombatComponent* combat = projectile.GetCombat())
        combat->SetPreferredTargetId(flight.targetItemId);
    if (ProjectileComponent* pilot = projectile.GetProjectile())
    {
        pilot->Launch(flight);
        targeting.DeactivateFlight(flight.serial);
        return;
    }
    if (flight.kind == FlightKind::Ground && projectile.GetPhysics())
        projectile.GetPhysics()->SetMotionController(std::make_unique<FollowEffectPathController>(flight.pathPoints));
    targeting.ReleaseProjectile(flight.serial);
}

/// False when there is nothing to launch.
bool LaunchFlight(cGameItem& thrower, const sProjectileEntry& entry, const sProjectileFlight& flight)
{
    const cGameItem* projectile = entry.throwSelf ? &thrower : nullptr;
    if (!entry.projectile.IsEmpty())
        projectile = SpawnProjectileItem(FindFlightStart(thrower, entry, flight), entry, thrower);
    if (!projectile)
        return false;

    TargetingComponent& targeting = *thrower.GetTargeting();
    SendOff(*projectile, flight.direction * entry.speed);
    HandOverFlight(targeting, *projectile, flight);
    if (flight.kind == FlightKind::SwingPoint && thrower.GetAcrobatics())
        thrower.GetAcrobatics()->SetTargetSwingPoint(flight.swingPointId);

    targeting.SetLastLaunched(flight.consumable, projectile->GetId());
    if (entry.tracked && (!entry.onlyTrackTagged || flight.thrownWhileAiming))
        targeting.SetTaggedItem(flight.consumable, projectile->GetId());
    if (const float cost = targeting.GetTargetingAttributes().throwEnergyUse; flight.thrownWhileAiming && cost > 0.0f)
        thrower.GetInventory()->UseEnergy(cost);
    return true;
}

} // namespace

cGameItem* SpawnProjectileItem(Vect2 point, const sProjectileEntry& entry, const cGameItem& thrower)
{
    cGameItem* item = thrower.GetSimulation().GetRegistry().SpawnItem(entry.projectile.GetId());
    if (!item)
    {
        LogInfo(LogChannel::Game, "COULD NOT SPAWN GAMEITEM: '%s'", "UNK");
        return nullptr;
    }

    if (cPhysicsComponent* physics = item->GetPhysics())
        physics->SetPosition(point, false);
    item->SetControllerId(kAIController);
    sGameItemState& state = item->State();
    state.parentId = state.rootOwnerId = thrower.GetId();
    state.team = thrower.State().team;
    state.spawnPosition = point;
    state.layer = entry.layer;
    if (const auto& graph = item->GetAttributes().stateGraph)
        item->GoToState(entry.state ? entry.state : graph->defaultState);
    item->SendStateGraphEvent("onspawn"_hash);
    return item;
}

void ReleaseProjectileFlight(cGameItem& thrower, sProjectileFlight flight)
{
    cPlayerInventoryComponent& inventory = *thrower.GetInventory();
    // The tags of one aim all fly together, whatever the cooldown.
    if (!flight.active || (!flight.thrownWhileAiming && !inventory.CanUseConsumable(flight.consumable)))
        return;
    const sProjectileEntry* entry = AnnounceUse(thrower, flight.consumable);
    if (!entry || LaunchFlight(thrower, *entry, flight))
        inventory.UseConsumable(flight.consumable);
}

void ThrowAtAngle(cGameItem& thrower, cHashedString consumable, float angle)
{
    cPlayerInventoryComponent& inventory = *thrower.GetInventory();
    const sProjectileEntry* entry = inventory.CanUseConsumable(consumable) ? AnnounceUse(thrower, consumable) : nullptr;
    if (!entry)
        return;

    const cGameItem* projectile = nullptr;
    if (!entry->projectile.IsEmpty())
    {
        projectile = SpawnProjectileItem(FindReleasePoint(thrower, *entry), *entry, thrower);
        if (!projectile)
            return;
    }
    else if (entry->throwSelf)
    {
        projectile = &thrower;
        if (entry->state)
            thrower.SendStateGraphEvent(entry->state);
    }
    if (projectile && projectile->GetPhysics())
        projectile->GetPhysics()->Body().velocity = Vect2::FromAngle(angle) * entry->speed;
    inventory.UseConsumable(consumable);
}

} // namespace Sim
