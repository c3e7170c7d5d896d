#include "screens/campaign/hud/HudSlots.h"

#include "sim/game/InventoryAttributes.h"
#include "sim/game/PlayerInventoryComponent.h"

#include <algorithm>

namespace HudSlots
{

cHashedString GetSlotItem(std::uint32_t slot, const Sim::cPlayerInventoryComponent& inventory)
{
    if (slot >= kCount)
        return {};
    for (const Sim::sInventoryItem& entry : inventory.GetItems())
        if (entry.slot == kSlotNames[slot])
            return entry.name;
    return {};
}

LocString GetSlotKeyText(cHashedString slotName)
{
    const auto slot = std::ranges::find(kSlotNames, slotName);
    if (slot == kSlotNames.end())
        return {};
    const auto place = std::ranges::find(kCycleOrder, static_cast<Slot>(slot - kSlotNames.begin()));
    return LocString::FromStringID(kKeyTexts[static_cast<std::size_t>(place - kCycleOrder.begin())]);
}

const Sim::sConsumableDef* FindConsumable(cHashedString item, const Sim::cPlayerInventoryComponent& inventory)
{
    return item.value == 0 ? nullptr : inventory.GetInventoryAttributes().FindConsumable(item);
}

const UnlocksManager::sUnlock* FindItemUnlock(cHashedString item, const Sim::cPlayerInventoryComponent& inventory)
{
    const Sim::sConsumableDef* consumable = FindConsumable(item, inventory);
    if (!consumable || !UnlocksManager::Exists())
        return nullptr;
    return UnlocksManager::Instance().FindUnlock(consumable->GivingUnlock());
}

} // namespace HudSlots
