#pragma once

#include "sim/core/Aimer.h"
#include "sim/core/Fwd.h"
#include "sim/core/GameItemComponent.h"
#include "sim/core/GameItemState.h"
#include "util/Matrix23.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Sim
{

/// In the order in which an item's components are made, and called in every pass over one item.
enum class ComponentKind : std::uint8_t
{
    Physics,
    Brain,
    Controls,
    Inventory,
    Pickup,
    Combat,
    StateGraph,
    Grapple,
    Acrobatics,
    Spawner,
    Lighting,
    Teleporter,
    Swinging,
    Targeting,
    FogOfWar,
    Stealth,
    Usable,
    Projectile,
};
inline constexpr std::size_t kComponentKindCount = static_cast<std::size_t>(ComponentKind::Projectile) + 1;

/// An item's components under their own types; null where the item has none.
struct sItemComponents
{
    cPhysicsComponent* physics = nullptr;
    AI::cBrain* brain = nullptr;
    cCharacterControlValues* controls = nullptr;
    cPlayerInventoryComponent* inventory = nullptr;
    cPickupComponent* pickup = nullptr;
    cCombatComponent* combat = nullptr;
    StateGraph::cStateGraphInstanceState* stateGraph = nullptr;
    cGrappleComponent* grapple = nullptr;
    cAcrobaticsComponent* acrobatics = nullptr;
    cSpawnerComponent* spawner = nullptr;
    LightingComponent* lighting = nullptr;
    TeleporterComponent* teleporter = nullptr;
    SwingingComponent* swinging = nullptr;
    TargetingComponent* targeting = nullptr;
    FogOfWarComponent* fogOfWar = nullptr;
    StealthComponent* stealth = nullptr;
    UsableComponent* usable = nullptr;
    ProjectileComponent* projectile = nullptr;
};

/// Anything that lives in a level: a character, a prop, a projectile. What it can do is up to its components; an
/// operation that needs a component the item lacks does nothing.
class cGameItem final : public cValStore
{
public:
    cGameItem(cSimulation& simulation, ItemId id, const sGameItemAttributes& attributes, const sSpawnRecord& record);
    ~cGameItem() override;

    ItemId GetId() const { return id; }
    cSimulation& GetSimulation() const { return *simulation; }
    sGameItemState& State() { return state; }
    const sGameItemState& State() const { return state; }
    /// The item's own copy of what it was spawned with: route, home region, motion path, groups and links.
    sSpawnRecord& GetSpawnRecord() const { return *spawnRecord; }

    const sGameItemAttributes& GetAttributes() const { return *attributes; }
    const sPhysicsBodyDef* GetPhysicsAttributes() const;
    /// The costume that the item wears, or null.
    const sCostume* GetLoadout() const;
    void SetCostume(cHashedString costume);

    bool IsCharacter() const;
    bool IsProp() const;
    bool IsActive() const { return state.active; }
    /// In a spawner's stock, and not yet in the world.
    bool IsParked() const;
    bool IsPlayerControlled() const { return state.controllerId >= 0 && state.controllerId < kControllerCount; }
    void SetControllerId(std::int32_t controllerId);
    void SetControlsDisabled(bool disabled);
    /// Held by its own freeze, or by a time stop.
    bool IsFrozen() const;
    void Freeze(float seconds);

    cPhysicsComponent* GetPhysics() const { return typed.physics; }
    AI::cBrain* GetBrain() const { return typed.brain; }
    cCharacterControlValues* GetControls() const { return typed.controls; }
    cPlayerInventoryComponent* GetInventory() const { return typed.inventory; }
    cPickupComponent* GetPickup() const { return typed.pickup; }
    cCombatComponent* GetCombat() const { return typed.combat; }
    StateGraph::cStateGraphInstanceState* GetStateGraph() const { return typed.stateGraph; }
    cGrappleComponent* GetGrapple() const { return typed.grapple; }
    cAcrobaticsComponent* GetAcrobatics() const { return typed.acrobatics; }
    cSpawnerComponent* GetSpawner() const { return typed.spawner; }
    LightingComponent* GetLighting() const { return typed.lighting; }
    TeleporterComponent* GetTeleporter() const { return typed.teleporter; }
    SwingingComponent* GetSwinging() const { return typed.swinging; }
    TargetingComponent* GetTargeting() const { return typed.targeting; }
    FogOfWarComponent* GetFogOfWar() const { return typed.fogOfWar; }
    StealthComponent* GetStealth() const { return typed.stealth; }
    UsableComponent* GetUsable() const { return typed.usable; }
    ProjectileComponent* GetProjectile() const { return typed.projectile; }
    cGameItemComponent* GetComponent(ComponentKind kind) const { return owned[static_cast<std::size_t>(kind)].get(); }
    std::span<cGameItemComponent* const> GetComponents() const { return components; }

    /// The body's position; the spawn position for an item without a body.
    Vect2 GetPosition() const;
    Matrix23 GetTransform() const;
    bool IsFacingRight() const;
    /// False for an item without a body.
    bool IsFacing(Vect2 point) const;
    /// A vector given for an item that faces right, as it is for this item.
    Vect2 Forward(Vect2 vector) const { return {IsFacingRight() ? vector.x : -vector.x, vector.y}; }
    /// Puts the item down at rest, sends it to the state (unless that is empty) and revives its components.
    void PlaceInState(Vect2 position, cHashedString stateName);
    /// Whether the other body can be reached along the ground.
    bool IsSurfaceConnectedTo(const cPhysicsComponent& other) const;
    bool HitTestAnimationCollision(Vect2 point, float tolerance) const;

    void GoToState(cHashedString stateName);
    /// Queues an event for the state graph's next pass.
    void SendStateGraphEvent(cHashedString event);
    bool HasStateTag(cHashedString tag) const;
    void ResetComponentStates();
    void CancelComponentStates();
    /// False for an item without a combat component.
    bool IsDead() const;
    /// In another item's grapple.
    bool IsHeld() const;
    /// The item whose grapple holds this one, or null.
    cGameItem* GetHolder() const;

    /// The group that one of the item's links names.
    std::optional<std::uint32_t> FindLinkedGroup(cHashedString link) const;
    cCounterSet* FindLinkedCounterSet(cHashedString link) const;
    /// Plays the effect from this item to every other item of the linked group, until ClearLinkedFX.
    void LinkFX(cHashedString link, const cResourceHandle& effect, const cTagSet& tags);
    void ClearLinkedFX();

    const Animation::cAnimation* GetCurrentAnim() const;
    /// The animation set and the symbol overrides that the item is evaluated and drawn with.
    Replay::sItemRenderState& GetRenderState() const { return *renderState; }
    /// False for an item without looks, an inactive one, and one that the fog of war hides.
    bool IsDrawn() const;
    /// The item as it would be drawn now.
    void CapturePose(Replay::sItemPose& pose) const;
    sSkinChoice GetSkin() const { return state.skinOverride.value_or(state.baseSkin); }
    void SetLit(bool lit);
    void PushSkinOverride(sSkinChoice skin);
    void PopSkinOverride();
    void SetSymbolOverride(cHashedString symbol, bool remove);
    void UpdateSkin();
    std::vector<sAimer>& GetAimers() { return aimers; }
    void UpdateAimers();

    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    bool SetValue(cHashedString key, const sValue& value) override;
    void AppendDebugText(cStringBuilder& text) const;

    /// For the simulation that makes the item: adds a component, which must not precede one already added.
    template <class Concrete, class Typed>
    void AddComponent(ComponentKind kind, Typed* sItemComponents::*slot)
    {
        auto component = std::make_unique<Concrete>(*this);
        typed.*slot = component.get();
        AddComponent(kind, std::move(component));
    }
    void AddComponent(ComponentKind kind, std::unique_ptr<cGameItemComponent> component);

    // The life of an item, as the registry leads it.
    void Start();
    /// The item has been placed, and joins the active list.
    void OnAdmitted();
    void Activate();
    void Deactivate();
    void AdvanceTimers(float dt);
    void OnDestroyed();

private:
    cSimulation* simulation;
    const sGameItemAttributes* attributes;
    ItemId id;
    std::vector<cGameItemComponent*> components;
    std::vector<sAimer> aimers;
    sGameItemState state;
    sItemComponents typed;
    std::unique_ptr<sSpawnRecord> spawnRecord;
    std::unique_ptr<Replay::sItemRenderState> renderState;
    std::vector<std::int32_t> linkedEffects;
    std::array<std::unique_ptr<cGameItemComponent>, kComponentKindCount> owned;
};

} // namespace Sim
