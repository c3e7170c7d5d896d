#pragma once

#include "input/ControllerState.h"
#include "sim/core/Fwd.h"
#include "sim/core/SimComponent.h"
#include "sim/core/SimState.h"
#include "sim/output/ViewRect.h"
#include "util/AABB.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class LocString;

namespace Sim
{

/// The simulation-wide components under their own types; null where the simulation has none.
struct sManagers
{
    Physics::cPhysicsWorld* physicsWorld = nullptr;
    cLightManager* lights = nullptr;
    cAcrobaticsManager* acrobatics = nullptr;
    cCombatManager* combat = nullptr;
    cAreaEffectManager* areaEffects = nullptr;
    cSplatManager* splats = nullptr;
    cSensoryManager* senses = nullptr;
    AI::cPathfinder* pathfinder = nullptr;
    AI::cSoundPathfinder* soundPathfinder = nullptr;
    AI::SquadManager* squads = nullptr;
    cTokenHolder* tokens = nullptr;
    SpawnGroupManager* spawnGroups = nullptr;
    TriggerManager* triggers = nullptr;
    cObjectiveManager* objectives = nullptr;
    ExplorationManager* exploration = nullptr;
    SoundManager* sound = nullptr;
    cSpawnPoints* spawnPoints = nullptr;
    cGameMode* gameMode = nullptr;
    GroupTimerManager* groupTimers = nullptr;
};

/// A cheat for developers: nothing harms the players.
inline bool g_GodMode = false;

/// One level in play: its managers, its items and its clock. It advances in fixed ticks, and its state depends only
/// on the level and on what it is given between the ticks.
class cSimulation : public cValStore
{
public:
    /// The level and the external interface, which may be null, must outlive the simulation.
    cSimulation(const LevelData& level, const sLevelStartParams& params, SimExternalInterface* external);
    ~cSimulation() override;

    /// Starts the level from its beginning, or from the snapshot of the start parameters. May be called again.
    void Start();
    void Step();
    void FillFramePacket(Replay::sReplayPacket& frame, const sViewRect& view);
    /// Only between steps.
    void SaveState(QuickSave::sSnapshot& snapshot) const;
    /// Only between steps. Every item and manager is made anew. False, with nothing changed, for a snapshot that does
    /// not fit this level.
    bool RestoreState(const QuickSave::sSnapshot& snapshot);
    void OnDefinitionsReloaded();

    const LevelData& GetLevelData() const { return *level; }
    const sLevelStartParams& GetStartParams() const { return *params; }
    /// Whether this is a new game plus.
    bool IsLevelModeSet() const;
    sSimState& State() { return state; }
    const sSimState& State() const { return state; }

    /// Steps taken, the one under way included, whatever the time scale.
    std::uint32_t GetTickCount() const { return state.tickCount; }
    /// Scaled time.
    const sSimTime& GetTime() const { return state.time; }
    float GetTimeScale() const { return state.timeScale; }
    /// The scaled length of the current step.
    float GetStepSeconds() const { return kTickSeconds * state.timeScale; }
    void SetTimeScale(float target, float seconds);
    bool IsTimeStopped() const { return state.timeStop > 0.0f; }
    cRandom& GetRandom() { return state.random; }

    cCounterSet& GetCounters() { return state.counters; }
    /// Counters that a restore leaves alone.
    cCounterSet& GetPersistentCounters() { return persistentCounters; }
    /// `show` asks for a floater, and raises the event even when nothing changed.
    void AddScore(std::int32_t points, Vect2 position, const LocString& reason, bool show);
    /// Records the result and the time, and tells the game mode.
    void EndLevel(std::int32_t result);
    /// Shows or hides the items tagged "commentary"; those that a later start or restore makes follow the switch too.
    void SetCommentaryEnabled(bool enabled);
    bool IsCommentaryEnabled() const { return commentaryEnabled; }

    const AABB& GetLevelBounds() const { return levelBounds; }
    bool HasOwnLevelBounds() const { return ownLevelBounds; }
    void SetLevelBounds(const AABB& bounds);
    /// Goes back to the level's own bounds.
    void ComputeLevelBounds();

    /// An id that selects no controller reads a record at rest.
    const Input::sControllerState& GetController(std::int32_t controllerId) const;
    void SetController(std::int32_t controllerId, const Input::sControllerState& record);
    /// What the camera shows, in world units.
    const sViewRect& GetViewRect() const { return viewRect; }
    void SetViewRect(const sViewRect& rect) { viewRect = rect; }
    /// Where the picture lies in the window, in pixels from the top left.
    const sViewRect& GetViewport() const { return viewport; }
    void SetViewport(const sViewRect& pixels) { viewport = pixels; }
    /// A window pixel as a point of the picture: 0 to 1 on each axis, y up.
    Vect2 WindowToViewport(Vect2 pixel) const;

    cGameItemRegistry& GetRegistry() const { return *registry; }
    cGameItem* FindGameItem(ItemId id) const;
    /// Null past the last player, and for a player whose item is gone.
    cGameItem* GetPlayerItem(std::size_t index = 0) const;
    std::size_t GetPlayerCount() const { return players.size(); }
    bool IsPlayerItem(ItemId id) const;
    /// Enters the item in the player table and gives it that player's controller.
    void AddPlayer(cGameItem& item);
    bool HasOtherPlayers() const { return false; }
    std::uint32_t GetStartCameraId() const { return 1; }

    cSimEventManager& GetEvents() const { return *events; }
    /// Hands the event to every listener of the simulation, at once.
    void SendEvent(const cSimEvent& event) const;
    SimExternalInterface* GetExternalInterface() const { return external; }
    void SetExternalInterface(SimExternalInterface* presentation) { external = presentation; }
    /// Hands the event to the presentation, when there is one.
    void SendExternalEvent(const cSimExternalEvent& event) const;

    /// For tools and tests: sees each event that an item's state graph is given, whether queued or handled at once.
    using ItemEventObserver = std::function<void(const cGameItem& item, cHashedString event)>;
    void SetItemEventObserver(ItemEventObserver observer) { itemEventObserver = std::move(observer); }
    void ObserveItemEvent(const cGameItem& item, cHashedString event) const
    {
        if (itemEventObserver)
            itemEventObserver(item, event);
    }

    cSimComponent* GetComponent(cHashedString key) const;
    Physics::cPhysicsWorld* GetPhysicsWorld() const { return managers.physicsWorld; }
    cLightManager* GetLightManager() const { return managers.lights; }
    cAcrobaticsManager* GetAcrobaticsManager() const { return managers.acrobatics; }
    cCombatManager* GetCombatManager() const { return managers.combat; }
    cAreaEffectManager* GetAreaEffectManager() const { return managers.areaEffects; }
    cSplatManager* GetSplatManager() const { return managers.splats; }
    cSensoryManager* GetSensoryManager() const { return managers.senses; }
    AI::cPathfinder* GetPathfinder() const { return managers.pathfinder; }
    AI::cSoundPathfinder* GetSoundPathfinder() const { return managers.soundPathfinder; }
    AI::SquadManager* GetSquadManager() const { return managers.squads; }
    cTokenHolder* GetTokenHolder() const { return managers.tokens; }
    SpawnGroupManager* GetSpawnGroupManager() const { return managers.spawnGroups; }
    TriggerManager* GetTriggerManager() const { return managers.triggers; }
    cObjectiveManager* GetObjectiveManager() const { return managers.objectives; }
    ExplorationManager* GetExplorationManager() const { return managers.exploration; }
    SoundManager* GetSoundManager() const { return managers.sound; }
    cSpawnPoints* GetSpawnPoints() const { return managers.spawnPoints; }
    cGameMode* GetGameMode() const { return managers.gameMode; }
    GroupTimerManager* GetGroupTimerManager() const { return managers.groupTimers; }

    /// The simulation's values are those of its managers.
    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void AppendDebugText(cStringBuilder& text) const;

    /// Gives a new item the components that its attributes ask for.
    virtual void CreateItemComponents(cGameItem& item) = 0;

protected:
    virtual void CreateManagers() = 0;
    /// Fills a level that does not resume from a snapshot.
    virtual void Populate() = 0;

    template <class Concrete, class Typed>
    void AddManager(cHashedString key, Typed* sManagers::*slot)
    {
        auto manager = std::make_unique<Concrete>(*this);
        managers.*slot = manager.get();
        AddComponent(key, std::move(manager));
    }
    void AddComponent(cHashedString key, std::unique_ptr<cSimComponent> component);

private:
    struct sComponentEntry
    {
        cHashedString key;
        std::unique_ptr<cSimComponent> component;
    };

    void Reset();
    void DestroyWorld();
    void SendCommentarySwitch() const;
    void AdvanceClock();

    const LevelData* level;
    std::unique_ptr<sLevelStartParams> params;
    SimExternalInterface* external;

    sSimState state;
    cCounterSet persistentCounters;
    bool commentaryEnabled = false;
    AABB levelBounds;
    bool ownLevelBounds = true;

    std::vector<Input::sControllerState> controllers;
    sViewRect viewRect{{}, {kReferenceWidth, kReferenceHeight}};
    sViewRect viewport{{}, {kReferenceWidth, kReferenceHeight}};

    ItemEventObserver itemEventObserver;
    std::unique_ptr<cSimEventManager> events;
    std::vector<sComponentEntry> components;
    sManagers managers;
    std::unique_ptr<cGameItemRegistry> registry;
    std::vector<ItemId> players;
};

} // namespace Sim
