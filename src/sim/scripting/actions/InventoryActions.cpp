#include "sim/game/PlayerInventoryComponent.h"
#include "sim/game/RadialPositions.h"
#include "sim/movement/UsableComponent.h"
#include "sim/scripting/NameLookup.h"
#include "sim/scripting/actions/ActionKit.h"

#include <algorithm>

namespace Sim
{
namespace
{

using Inventory = cPlayerInventoryComponent;

Inventory* GetPlayerInventory(const cSimulation& simulation)
{
    const cGameItem* player = simulation.GetPlayerItem();
    return player ? player->GetInventory() : nullptr;
}

void Purchase(Inventory& inventory, cHashedString unlock)
{
    inventory.UnlockItem(unlock, true);
    inventory.PurchaseItem(unlock);
}

struct ItemCountAction final : InventoryAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"name", KeyKind::Name}, {"value", KeyKind::Number}, {"action", KeyKind::Word}};

    enum class Operation
    {
        None,
        Set,
        Change,
        Reset
    };

    cHashedString name;
    std::uint32_t value = 0;
    Operation operation = Operation::None;

    void Load(ActionKeys& keys) override
    {
        keys.Read("name", name);
        keys.Read("value", value);
        keys.ReadWord("action", operation,
                      {{"set", Operation::Set}, {"change", Operation::Change}, {"reset", Operation::Reset}});
    }

    void DoTo(Inventory& inventory, const Context&) const override
    {
        if (operation == Operation::Set)
            inventory.SetItemCount(name, value);
        else if (operation == Operation::Change)
            inventory.AddItemCount(name, static_cast<std::int32_t>(value));
        else if (operation == Operation::Reset)
            inventory.Refill();
    }
};

struct EnergyAction final : InventoryAction
{
    static constexpr sKeyDecl kKeys[] = {{"type", KeyKind::Number}, {"energy", KeyKind::Number}};

    enum class Operation : std::uint32_t
    {
        None,
        Fill,
        Use,
        Drain,
    };

    Operation operation = Operation::None;
    float energy = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("type", operation, Operation::Drain);
        keys.Read("energy", energy);
    }

    void DoTo(Inventory& inventory, const Context&) const override
    {
        if (operation == Operation::Fill)
            inventory.FillEnergy();
        else if (operation == Operation::Use)
            inventory.UseEnergy(energy);
        else if (operation == Operation::Drain)
            inventory.SetEnergyDrain(energy);
    }
};

/// An action on one unlock of the player, whoever the subject is.
struct UnlockAction : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"unlock", KeyKind::Unlock}};

    cHashedString unlock;

    void Load(ActionKeys& keys) final
    {
        keys.Read("unlock", unlock);
        NoteUnknownName(keys.lua, "unlock", keys.lua.GetString("unlock"), NamedKind::Unlock);
    }

    void Do(const Context& context) const final
    {
        if (Inventory* inventory = GetPlayerInventory(*context.simulation))
            DoTo(*inventory);
    }

    virtual void DoTo(Inventory& inventory) const = 0;
};

struct UnlockItemAction final : UnlockAction
{
    void DoTo(Inventory& inventory) const override { inventory.UnlockItem(unlock, true); }
};

struct PurchaseItemAction final : UnlockAction
{
    void DoTo(Inventory& inventory) const override { Purchase(inventory, unlock); }
};

struct EquipItemAction final : UnlockAction
{
    void DoTo(Inventory& inventory) const override
    {
        if (!unlock)
            return inventory.SelectItem(inventory.GetSelectedItem());
        Purchase(inventory, unlock);
        inventory.AddToInventory(unlock, PlaceFor(inventory));
    }

    /// An item that he carries already keeps its place, which a loadout may have chosen.
    cHashedString PlaceFor(const Inventory& inventory) const
    {
        const auto& items = inventory.GetItems();
        const auto carried = std::ranges::find(items, unlock, &sInventoryItem::name);
        return carried != items.end() && carried->slot ? carried->slot : FindRadialPosition(unlock);
    }
};

struct UnlockUsableAction final : UsableAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(UsableComponent& usable, const Context&) const override
    {
        if (Inventory* inventory = GetPlayerInventory(usable.GetSimulation()); inventory && usable.GetUnlock())
            inventory->UnlockItem(usable.GetUnlock(), true);
    }
};

} // namespace

void RegisterInventoryActions(SimActionFactory& factory)
{
    factory.Add<ItemCountAction>("inventoryaction");
    factory.Add<EnergyAction>("energyaction");
    factory.Add<UnlockItemAction>("unlockitem");
    factory.Add<PurchaseItemAction>("purchaseitem");
    factory.Add<EquipItemAction>("equipitem");
    factory.Add<UnlockUsableAction>("unlockusable");
}

} // namespace Sim
