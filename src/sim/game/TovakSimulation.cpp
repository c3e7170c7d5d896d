#include "sim/game/TovakSimulation.h"

#include "sim/ai/Brain.h"
#include "sim/ai/GroupTimerManager.h"
#include "sim/ai/SoundPathfinder.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/TokenHolder.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/ai/spawning/SpawnGroupManager.h"
#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/audio/SoundManager.h"
#include "sim/combat/AreaEffectManager.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatManager.h"
#include "sim/combat/SplatManager.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/game/CampaignGameMode.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/game/PickupComponent.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/game/SpawnPoints.h"
#include "sim/game/TeleporterComponent.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/ProjectileComponent.h"
#include "sim/movement/SwingingComponent.h"
#include "sim/movement/TovakCharacterControlValues.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/LightManager.h"
#include "sim/perception/LightingComponent.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/scripting/ExplorationManager.h"
#include "sim/scripting/ObjectiveManager.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace Sim
{

/// In the order of `sManagers`, which is the order in which they are called.
void TovakSimulation::CreateManagers()
{
    AddManager<Physics::cPhysicsWorld>("PhysicsWorld"_hash, &sManagers::physicsWorld);
    AddManager<cLightManager>("LightManager"_hash, &sManagers::lights);
    AddManager<cAcrobaticsManager>("Acrobaticsmanager"_hash, &sManagers::acrobatics);
    AddManager<cCombatManager>("Combatmanager"_hash, &sManagers::combat);
    AddManager<cAreaEffectManager>("Areaeffectmanager"_hash, &sManagers::areaEffects);
    AddManager<cSplatManager>("splatmanager"_hash, &sManagers::splats);
    AddManager<cSensoryManager>("SensoryManager"_hash, &sManagers::senses);
    AddManager<AI::cPathfinder>("Pathfinder"_hash, &sManagers::pathfinder);
    AddManager<AI::cSoundPathfinder>("SoundPathfinder"_hash, &sManagers::soundPathfinder);
    AddManager<AI::SquadManager>("SquadManager"_hash, &sManagers::squads);
    AddManager<cTokenHolder>("Tokenholder"_hash, &sManagers::tokens);
    AddManager<SpawnGroupManager>("SpawnGroupManager"_hash, &sManagers::spawnGroups);
    AddManager<TriggerManager>("Triggermanager"_hash, &sManagers::triggers);
    AddManager<cObjectiveManager>("ObjectiveManager"_hash, &sManagers::objectives);
    AddManager<ExplorationManager>("ExplorationManager"_hash, &sManagers::exploration);
    AddManager<SoundManager>("SoundManager"_hash, &sManagers::sound);
    AddManager<cSpawnPoints>("SpawnPoints"_hash, &sManagers::spawnPoints);
    AddManager<cCampaignGameMode>("GameMode"_hash, &sManagers::gameMode);
    AddManager<GroupTimerManager>("GroupTimerManager"_hash, &sManagers::groupTimers);
}

/// In the order of `ComponentKind`.
void TovakSimulation::CreateItemComponents(cGameItem& item)
{
    using Kind = ComponentKind;
    using Slot = sItemComponents;
    const sGameItemAttributes& type = item.GetAttributes();

    if (type.physics)
        item.AddComponent<cPhysicsComponent>(Kind::Physics, &Slot::physics);
    if (type.ai)
        item.AddComponent<AI::cBrain>(Kind::Brain, &Slot::brain);
    if (type.type == ItemType::Player || type.playerController)
        item.AddComponent<TovakCharacterControlValues>(Kind::Controls, &Slot::controls);
    if (type.inventory)
        item.AddComponent<cPlayerInventoryComponent>(Kind::Inventory, &Slot::inventory);
    if (type.pickup)
        item.AddComponent<cPickupComponent>(Kind::Pickup, &Slot::pickup);
    if (type.combat)
        item.AddComponent<cCombatComponent>(Kind::Combat, &Slot::combat);
    if (type.stateGraph)
        item.AddComponent<StateGraph::cStateGraphInstanceState>(Kind::StateGraph, &Slot::stateGraph);
    if (type.grapple)
        item.AddComponent<cGrappleComponent>(Kind::Grapple, &Slot::grapple);
    if (type.acrobatics)
        item.AddComponent<cAcrobaticsComponent>(Kind::Acrobatics, &Slot::acrobatics);
    if (type.spawner)
        item.AddComponent<cSpawnerComponent>(Kind::Spawner, &Slot::spawner);
    if (type.lighting)
        item.AddComponent<LightingComponent>(Kind::Lighting, &Slot::lighting);
    if (type.teleporter)
        item.AddComponent<TeleporterComponent>(Kind::Teleporter, &Slot::teleporter);
    if (type.swinging)
        item.AddComponent<SwingingComponent>(Kind::Swinging, &Slot::swinging);
    if (type.targeting)
        item.AddComponent<TargetingComponent>(Kind::Targeting, &Slot::targeting);
    if (type.fogOfWar)
        item.AddComponent<FogOfWarComponent>(Kind::FogOfWar, &Slot::fogOfWar);
    if (type.stealth)
        item.AddComponent<StealthComponent>(Kind::Stealth, &Slot::stealth);
    if (type.usable)
        item.AddComponent<UsableComponent>(Kind::Usable, &Slot::usable);
    if (type.projectile)
        item.AddComponent<ProjectileComponent>(Kind::Projectile, &Slot::projectile);
}

void TovakSimulation::Populate()
{
    GetGameMode()->Init();
}

} // namespace Sim
