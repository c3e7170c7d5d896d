#include "sim/combat/CombatAttributes.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/game/PickupComponent.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/actions/ItemSearch.h"

#include <vector>

namespace Sim
{
namespace
{

bool IsLyingAround(const cGameItem& dropper, cHashedString type)
{
    constexpr float kReach = 2048.0f;
    bool found = false;
    ForEachItemAround(dropper, kReach, [&](const cGameItem& item) { found |= item.GetAttributes().id == type; });
    return found;
}

/// Null when luck fails, or when there is some of every kind nearby already.
const sLootEntry* ChooseLoot(const cGameItem& dropper, const sCombatAttributes& combat)
{
    cRandom& random = dropper.GetSimulation().GetRandom();
    if (combat.lootTable.empty() || !Util::RandomChance(random, combat.lootDropPercent))
        return nullptr;

    std::vector<const sLootEntry*> candidates;
    float totalWeight = 0.0f;
    for (const sLootEntry& entry : combat.lootTable)
        if (!IsLyingAround(dropper, entry.item.GetId()))
            totalWeight += candidates.emplace_back(&entry)->weight;
    if (candidates.empty())
        return nullptr;

    const float draw = Util::RandomRange(random, 0.0f, totalWeight);
    float sum = 0.0f;
    for (const sLootEntry* entry : candidates)
    {
        sum += entry->weight;
        if (sum > draw)
            return entry;
    }
    return candidates.back();
}

cGameItem* SpawnOrComplain(const cSimulation& simulation, cHashedString type, const char* typeName)
{
    cGameItem* item = simulation.GetRegistry().SpawnItem(type);
    if (!item)
        LogInfo(LogChannel::Game, "COULD NOT SPAWN GAMEITEM: '%s'", typeName);
    return item;
}

void Drop(cGameItem& item, const cGameItem& dropper, cHashedString stateName)
{
    sGameItemState& state = item.State();
    state.spawnPosition = dropper.GetPosition();
    state.spawnFacingRight = dropper.IsFacingRight();
    if (cPhysicsComponent* physics = item.GetPhysics())
    {
        physics->SetPosition(state.spawnPosition, false);
        physics->SetFacingRight(state.spawnFacingRight);
        physics->Body().velocity = dropper.Forward(dropper.GetPhysics()->GetVelocity());
    }
    state.layer = dropper.State().layer;
    // Unsigned, so that the highest depth wraps.
    state.depth = state.defaultDepth = std::int32_t(std::uint32_t(dropper.State().depth) + 1);
    state.team = Team::Props;
    item.GoToState(stateName);
    item.SendStateGraphEvent("onspawn"_hash);
}

struct cSpawnLootAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& dropper, const Context&) const override
    {
        const sCombatAttributes* combat = dropper.GetAttributes().combat.get();
        if (combat && dropper.GetPhysics() && DropLoot(dropper, *combat))
            DropCash(dropper, *combat);
    }

    /// False only when the chosen item cannot be made.
    static bool DropLoot(const cGameItem& dropper, const sCombatAttributes& combat)
    {
        const sLootEntry* entry = ChooseLoot(dropper, combat);
        if (!entry)
            return true;
        cGameItem* loot = SpawnOrComplain(dropper.GetSimulation(), entry->item.GetId(), entry->item.GetName().c_str());
        if (!loot)
            return false;
        loot->State().tags = entry->tags;
        Drop(*loot, dropper, entry->state);
        return true;
    }

    static void DropCash(const cGameItem& dropper, const sCombatAttributes& combat)
    {
        if (combat.cashMoneyObject.IsEmpty() || combat.baseCashValue <= 0.0f)
            return;
        cGameItem* cash = SpawnOrComplain(dropper.GetSimulation(), combat.cashMoneyObject.GetId(), "UNK");
        if (!cash)
            return;
        Drop(*cash, dropper, "idle"_hash);
        if (cPickupComponent* pickup = cash->GetPickup())
            pickup->SetCashValue(combat.baseCashValue);
    }
};

struct cPickupAction final : InventoryAction
{
    enum class Operation
    {
        PickUp = 0,
        Drop = 1,
        Retire = 2,
        UseCharge = 3,
        UseConsumable = 4,
    };

    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Number},   {"state", KeyKind::StateName},
                                         {"consumable", KeyKind::Name}, {"offset", KeyKind::Point},
                                         {"speed", KeyKind::Point},     {"radius", KeyKind::Number}};

    Operation operation = Operation::PickUp;
    cHashedString state;
    cHashedString consumable;
    Vect2 offset;
    Vect2 speed;
    float radius = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("action", operation);
        keys.Read("state", state);
        keys.Read("consumable", consumable);
        keys.Read("offset", offset);
        keys.Read("speed", speed);
        keys.Read("radius", radius);
    }

    void DoTo(cPlayerInventoryComponent& inventory, const Context&) const override
    {
        switch (operation)
        {
        case Operation::PickUp:
            return inventory.PickUpNearest(radius);
        case Operation::Drop:
            return inventory.DropHeldItem(offset, speed, state);
        case Operation::Retire:
            return inventory.RetireHeldItem();
        case Operation::UseCharge:
            return inventory.UsePickupCharge();
        case Operation::UseConsumable:
            return inventory.UseConsumable(consumable ? consumable : inventory.GetSelectedItem());
        }
    }
};

} // namespace

void RegisterLootActions(SimActionFactory& factory)
{
    factory.Add<cSpawnLootAction>("spawnloot");
    factory.Add<cPickupAction>("pickup");
}

} // namespace Sim
