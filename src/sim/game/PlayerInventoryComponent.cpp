#include "sim/game/PlayerInventoryComponent.h"

#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/LevelStartParams.h"
#include "sim/core/Simulation.h"
#include "sim/core/SnapshotBlock.h"
#include "sim/game/InventoryAttributes.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"
#include "util/Serializer.h"
#include "util/StartupOptions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Sim
{

void sInventoryItem::Serialize(cSerializer& serializer)
{
    serializer.Serialize("name", name);
    serializer.Serialize("count", count);
    serializer.Serialize("cooldown", cooldown);
    serializer.Serialize("slot", slot);
}

void sInventoryState::Serialize(cSerializer& serializer)
{
    serializer.Serialize("items", items);
    serializer.Serialize("selected", selected);
    serializer.Serialize("energy", energy);
    serializer.Serialize("energyDrain", energyDrain);
    serializer.Serialize("regenDelay", regenDelay);
    serializer.Serialize("unlocked", unlocked);
    serializer.Serialize("purchased", purchased);
    serializer.Serialize("heldItemId", heldItemId);
}

cPlayerInventoryComponent::cPlayerInventoryComponent(cGameItem& owner)
    : cGameItemComponent(owner), attributes(*owner.GetAttributes().inventory)
{
}

void cPlayerInventoryComponent::Start()
{
    FillEnergy();
    StockPurchasedConsumables();
}

void cPlayerInventoryComponent::TakeStartingUnlocks(const sLevelStartParams& params)
{
    unlocked.insert(params.unlocked.begin(), params.unlocked.end());
    purchased.insert(params.purchased.begin(), params.purchased.end());
    StockPurchasedConsumables();
}

void cPlayerInventoryComponent::StockPurchasedConsumables()
{
    for (const sConsumableDef& consumable : attributes.consumables)
        if (IsPurchased(consumable.unlock) && !GetRadialItem(consumable.slot))
            AddToInventory(consumable.name, {});
}

void cPlayerInventoryComponent::Update(float dt)
{
    for (sInventoryItem& item : items)
        item.cooldown = std::max(0.0f, item.cooldown - dt);
    UpdateEnergy(dt);
}

std::uint32_t cPlayerInventoryComponent::GetItemCount(cHashedString name) const
{
    const sInventoryItem* item = FindItem(name);
    return item ? item->count : 0;
}

bool cPlayerInventoryComponent::HasInfiniteAmmo(cHashedString name) const
{
    const sConsumableDef* consumable = attributes.FindConsumable(name);
    return consumable && consumable->infiniteAmmo;
}

bool cPlayerInventoryComponent::CanUseConsumable(cHashedString name) const
{
    const sInventoryItem* item = FindItem(name);
    return item && item->cooldown <= 0.0f && (item->count > 0 || HasInfiniteAmmo(name));
}

void cPlayerInventoryComponent::UseConsumable(cHashedString name)
{
    const sConsumableDef* consumable = attributes.FindConsumable(name);
    if (!consumable || !CanUseConsumable(name))
        return;
    sInventoryItem& item = *FindItem(name);
    item.cooldown = consumable->cooldown;
    if (!consumable->infiniteAmmo)
        --item.count;
}

float cPlayerInventoryComponent::GetCooldownFraction(cHashedString name) const
{
    const sInventoryItem* item = FindItem(name);
    const sConsumableDef* consumable = attributes.FindConsumable(name);
    return item && consumable && consumable->cooldown > 0.0f ? item->cooldown / consumable->cooldown : 0.0f;
}

void cPlayerInventoryComponent::SetItemCount(cHashedString name, std::uint32_t count)
{
    if (sInventoryItem* item = FindItem(name))
        item->count = std::min(count, GetCapacity(name));
}

void cPlayerInventoryComponent::AddItemCount(cHashedString name, std::int32_t change)
{
    const std::int64_t count = std::int64_t{GetItemCount(name)} + change;
    SetItemCount(name, static_cast<std::uint32_t>(std::clamp<std::int64_t>(count, 0, GetCapacity(name))));
}

void cPlayerInventoryComponent::Refill()
{
    for (sInventoryItem& item : items)
        item.count = GetCapacity(item.name);

    cGenericFloaterEvent floater;
    floater.text = LocString::FromStringID("#refill_item_floater_format");
    floater.position = GetItem().GetPosition();
    floater.itemId = GetItem().GetId();
    GetSimulation().SendExternalEvent(floater);
}

void cPlayerInventoryComponent::AddToInventory(cHashedString name, cHashedString radialPosition)
{
    const sConsumableDef* consumable = attributes.FindConsumable(name);
    if (!consumable)
        return;
    const cHashedString slot = radialPosition ? radialPosition : consumable->slot;
    std::erase_if(items, [&](const sInventoryItem& item) { return item.name == name || (slot && item.slot == slot); });
    items.push_back({.name = name, .count = GetCapacity(name), .slot = slot});
    if (!FindItem(selected))
        selected = {};
    if (consumable->autoSelect || !selected)
        SelectItem(name);
}

cHashedString cPlayerInventoryComponent::GetRadialItem(cHashedString radialPosition) const
{
    const auto item = std::ranges::find(items, radialPosition, &sInventoryItem::slot);
    return radialPosition && item != items.end() ? item->name : cHashedString{};
}

void cPlayerInventoryComponent::ClearRadialItem(cHashedString radialPosition)
{
    if (!radialPosition)
        return;
    std::erase_if(items, [&](const sInventoryItem& item) { return item.slot == radialPosition; });
    if (!FindItem(selected))
        selected = {};
}

void cPlayerInventoryComponent::SelectItem(cHashedString name)
{
    const sConsumableDef* consumable = attributes.FindConsumable(name);
    if (name == selected || !FindItem(name) || !consumable || !consumable->canBeSelected)
        return;

    // An aim in progress starts again with the new consumable.
    TargetingComponent* targeting = GetItem().GetTargeting();
    const bool wasAiming = targeting && targeting->IsAiming();
    if (wasAiming)
        targeting->SetAiming(false);
    selected = name;
    if (wasAiming)
        targeting->SetAiming(true);
}

float cPlayerInventoryComponent::GetMaxEnergy() const
{
    return std::max(0.0f, attributes.maxEnergy);
}

void cPlayerInventoryComponent::UseEnergy(float amount)
{
    const float before = std::exchange(energy, std::clamp(energy - amount, 0.0f, GetMaxEnergy()));
    if (energy < before)
        regenDelay = attributes.energyRegenDelay;
}

void cPlayerInventoryComponent::FillEnergy()
{
    energy = GetMaxEnergy();
    energyDrain = 0.0f;
}

void cPlayerInventoryComponent::UpdateEnergy(float dt)
{
    constexpr float kNoDrain = 1e-6f;
    if (std::abs(energyDrain) >= kNoDrain)
        UseEnergy(energyDrain * dt);
    else if (regenDelay > 0.0f)
        regenDelay -= dt;
    else
        energy = std::min(GetMaxEnergy(), energy + attributes.energyRegenRate * dt);
}

bool cPlayerInventoryComponent::IsUnlocked(cHashedString unlock) const
{
    return IsPurchased(unlock) || unlocked.contains(unlock);
}

bool cPlayerInventoryComponent::IsPurchased(cHashedString unlock) const
{
    return !unlock || attributes.unlockEverything || GetSimulation().GetStartParams().everythingUnlocked ||
           StartupOptions().unlockEverything || purchased.contains(unlock);
}

void cPlayerInventoryComponent::UnlockItem(cHashedString unlock, bool notify)
{
    if (!unlock || !unlocked.insert(unlock).second)
        return;
    cUnlockItemEvent event;
    event.unlock = unlock;
    event.notify = notify;
    GetSimulation().SendExternalEvent(event);
}

void cPlayerInventoryComponent::PurchaseItem(cHashedString unlock)
{
    purchased.insert(unlock);
    cPurchaseItemEvent event;
    event.unlock = unlock;
    GetSimulation().SendExternalEvent(event);
}

bool cPlayerInventoryComponent::GetValue(cHashedString key, sValue& out) const
{
    if (key != "energy"_hash)
        return false;
    out = sValue(energy);
    return true;
}

bool cPlayerInventoryComponent::QueryBool(cHashedString key, cHashedString item, bool& out) const
{
    constexpr std::pair<cHashedString, cHashedString> kPlaceQueries[] = {{"itemup"_hash, "up"_hash},
                                                                         {"itemdown"_hash, "down"_hash},
                                                                         {"itemleft"_hash, "left"_hash},
                                                                         {"itemright"_hash, "right"_hash}};
    const auto query = std::ranges::find(kPlaceQueries, key, &std::pair<cHashedString, cHashedString>::first);
    if (query == std::end(kPlaceQueries))
        return false;
    out = item && GetRadialItem(query->second) == item;
    return true;
}

void cPlayerInventoryComponent::SaveState(QuickSave::sItemSnapshot& record) const
{
    record.inventory = QuickSave::WriteBlock("inventory", static_cast<const sInventoryState&>(*this));
}

void cPlayerInventoryComponent::RestoreState(const QuickSave::sItemSnapshot& record)
{
    if (QuickSave::ReadBlock(record.inventory, "inventory", static_cast<sInventoryState&>(*this), "inventory"))
        Hold(GetHeldItem());
}

const sInventoryItem* cPlayerInventoryComponent::FindItem(cHashedString name) const
{
    const auto item = std::ranges::find(items, name, &sInventoryItem::name);
    return item == items.end() ? nullptr : &*item;
}

sInventoryItem* cPlayerInventoryComponent::FindItem(cHashedString name)
{
    return const_cast<sInventoryItem*>(std::as_const(*this).FindItem(name));
}

std::uint32_t cPlayerInventoryComponent::GetCapacity(cHashedString name) const
{
    constexpr float kLargest = 1.0e9f;
    const sConsumableDef* consumable = attributes.FindConsumable(name);
    const float capacity = consumable ? static_cast<float>(consumable->maxCount) * attributes.capacityMultiplier : 0.0f;
    return capacity > 0.0f ? static_cast<std::uint32_t>(std::ceil(std::min(capacity, kLargest))) : 0;
}

} // namespace Sim
