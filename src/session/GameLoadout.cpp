#include "profile/UnlocksManager.h"
#include "session/Game.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/game/InventoryAttributes.h"
#include "sim/game/PlayerInventoryComponent.h"

#include <algorithm>

namespace
{

constexpr cHashedString kCostumeType = "costume"_hash;
constexpr cHashedString kLoadoutChanged = "onloadoutchanged"_hash;

void WearCostumeOf(Sim::cGameItem& player, cHashedString unlock)
{
    if (!Sim::cAttributesManager::Exists())
        return;
    if (const Sim::sCostume* costume = Sim::cAttributesManager::Instance().FindCostumeByUnlock(unlock))
        player.SetCostume(costume->id);
}

/// The consumable that the unlock gives goes into the slot's radial position, in place of what was there. Gives its
/// name, or none when nothing was equipped.
cHashedString Equip(Sim::cPlayerInventoryComponent& inventory, const sEquipSlotState& state)
{
    const UnlocksManager::sEquipSlot* slot =
        UnlocksManager::Exists() ? UnlocksManager::Instance().FindEquipSlot(state.slot) : nullptr;
    const auto& consumables = inventory.GetInventoryAttributes().consumables;
    const auto consumable = std::ranges::find_if(
        consumables, [&](const Sim::sConsumableDef& def) { return def.GivingUnlock() == state.equipped; });
    if (!slot || !slot->radialPos || consumable == consumables.end())
        return {};
    inventory.AddToInventory(consumable->name, slot->radialPos);
    return consumable->name;
}

} // namespace

void cGame::ApplyLoadout(const std::vector<sEquipSlotState>& slots)
{
    Sim::cGameItem* player = simulation->GetPlayerItem(0);
    Sim::cPlayerInventoryComponent* inventory = player ? player->GetInventory() : nullptr;
    if (!player || !inventory || slots.empty())
        return;
    // A confirmed loadout says what each radial position holds: a slot left empty leaves its position empty. A level
    // started without one (a restart, a level that offers none) keeps what the character starts with.
    if (UnlocksManager::Exists())
        for (const UnlocksManager::sEquipSlot& slot : UnlocksManager::Instance().GetEquipSlots())
            inventory->ClearRadialItem(slot.radialPos);
    cHashedString first;
    for (const sEquipSlotState& state : slots)
    {
        if (!state.equipped)
            continue;
        if (state.equipType == kCostumeType)
            WearCostumeOf(*player, state.equipped);
        else if (const cHashedString equipped = Equip(*inventory, state); !first)
            first = equipped;
    }
    // Each item that asks to be selected takes the hand as it is added; he starts with the loadout's first.
    if (first)
        inventory->SelectItem(first);
    if (Sim::TargetingComponent* targeting = player->GetTargeting())
        targeting->Reset();
    player->SendStateGraphEvent(kLoadoutChanged);
}
