#pragma once

/// Forward declarations of what items and the simulation point at.

class cStringBuilder;
class LuaObject;
class SimExternalInterface;
struct sLevelStartParams;

namespace AI
{
class cBrain;
class cPathfinder;
class cSoundPathfinder;
class SquadManager;
} // namespace AI

namespace Animation
{
class cAnimation;
}

namespace Physics
{
class cPhysicsWorld;
}

namespace QuickSave
{
struct sItemSnapshot;
struct sSnapshot;
} // namespace QuickSave

namespace Replay
{
struct sGameItemReplayPacket;
struct sItemPose;
struct sItemRenderState;
struct sReplayPacket;
} // namespace Replay

namespace StateGraph
{
class cStateGraphInstanceState;
}

namespace Sim
{
class cGameItem;
class cGameItemRegistry;
class cItemGroupTable;
class cResourceHandle;
class cSimEvent;
class cSimEventManager;
class cSimExternalEvent;
class cSimulation;
class LevelData;
struct Context; // NOLINT(bugprone-forward-declaration-namespace): defined with the conditions, not beside the GPU
struct sAimer;
struct sCostume;
struct sGameItemAttributes;
struct sPhysicsBodyDef;
struct sSpawnRecord;
struct sViewRect;

// Item components.
class cAcrobaticsComponent;
class cCharacterControlValues;
class cCombatComponent;
class cGrappleComponent;
class cPhysicsComponent;
class cPickupComponent;
class cPlayerInventoryComponent;
class cSpawnerComponent;
class FogOfWarComponent;
class LightingComponent;
class ProjectileComponent;
class StealthComponent;
class SwingingComponent;
class TargetingComponent;
class TeleporterComponent;
class UsableComponent;

// Simulation-wide components.
class cAcrobaticsManager;
class cAreaEffectManager;
class cCombatManager;
class cGameMode;
class cLightManager;
class cObjectiveManager;
class cSensoryManager;
class cSpawnPoints;
class cSplatManager;
class cTokenHolder;
class ExplorationManager;
class GroupTimerManager;
class SoundManager;
class SpawnGroupManager;
class TriggerManager;
} // namespace Sim
