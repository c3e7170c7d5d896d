#pragma once

#include "sim/core/GameItemComponent.h"
#include "sim/core/ItemId.h"

#include <cstdint>
#include <set>
#include <vector>

class cSerializer;

namespace Sim
{

struct sConsumableDef;
struct sInventoryAttributes;

struct sInventoryItem
{
    void Serialize(cSerializer& serializer);

    cHashedString name;
    std::uint32_t count = 0;
    float cooldown = 0.0f; ///< Seconds until it can be used again.
    cHashedString slot;
};

/// What a quick save keeps of an inventory.
struct sInventoryState
{
    void Serialize(cSerializer& serializer);

    std::vector<sInventoryItem> items;
    cHashedString selected;
    float energy = 0.0f;
    float energyDrain = 0.0f;
    float regenDelay = 0.0f;
    std::set<cHashedString> unlocked;
    std::set<cHashedString> purchased;
    ItemId heldItemId = kNoItem;
};

/// What a character carries: consumables, energy, unlocks, and one picked-up item in the hand.
class cPlayerInventoryComponent : public cGameItemComponent, private sInventoryState
{
public:
    explicit cPlayerInventoryComponent(cGameItem& owner);

    const sInventoryAttributes& GetInventoryAttributes() const { return attributes; }

    const std::vector<sInventoryItem>& GetItems() const { return items; }
    std::uint32_t GetItemCount(cHashedString name) const;
    bool HasInfiniteAmmo(cHashedString name) const;
    /// Held, with a use left, and not cooling down.
    bool CanUseConsumable(cHashedString name) const;
    void UseConsumable(cHashedString name);
    float GetCooldownFraction(cHashedString name) const;
    /// Both stop at the consumable's capacity, and ignore one that is not held.
    void SetItemCount(cHashedString name, std::uint32_t count);
    void AddItemCount(cHashedString name, std::int32_t change);
    void Refill();
    /// Adds a full stock. An empty position stands for the consumable's own; what was there before is put away.
    void AddToInventory(cHashedString name, cHashedString radialPosition);
    cHashedString GetRadialItem(cHashedString radialPosition) const;
    /// Puts away what the position holds; the selection goes with it.
    void ClearRadialItem(cHashedString radialPosition);
    cHashedString GetSelectedItem() const { return selected; }
    void SelectItem(cHashedString name);

    float GetEnergy() const { return energy; }
    float GetMaxEnergy() const;
    /// Using energy holds up its regeneration.
    void UseEnergy(float amount);
    /// Also ends any drain.
    void FillEnergy();
    void SetEnergyDrain(float perSecond) { energyDrain = perSecond; }

    /// The player's progress, given when the item becomes the player.
    void TakeStartingUnlocks(const sLevelStartParams& params);
    bool IsUnlocked(cHashedString unlock) const;
    bool IsPurchased(cHashedString unlock) const;
    const std::set<cHashedString>& GetUnlocked() const { return unlocked; }
    const std::set<cHashedString>& GetPurchased() const { return purchased; }
    void UnlockItem(cHashedString unlock, bool notify);
    void PurchaseItem(cHashedString unlock);

    cGameItem* GetHeldItem() const;
    /// Takes the nearest pickup within the radius, when the hand is free.
    void PickUpNearest(float radius);
    /// Offset and speed are in the holder's own frame.
    void DropHeldItem(Vect2 offset, Vect2 speed, cHashedString state);
    void RetireHeldItem();
    /// The held item is retired with its last charge.
    void UsePickupCharge();

    void Start() override;
    void Update(float dt) override;
    void PostUpdate() override;
    void OnItemDestroyed() override;
    bool GetValue(cHashedString key, sValue& out) const override;
    /// "itemup", "itemdown", "itemleft" and "itemright" ask whether the named item is held in that radial position,
    /// so that a character's item keys pick what stands in their places.
    bool QueryBool(cHashedString key, cHashedString item, bool& out) const override;
    void SaveState(QuickSave::sItemSnapshot& record) const override;
    void RestoreState(const QuickSave::sItemSnapshot& record) override;
    const char* GetTypeName() const override { return "inventory"; }

private:
    const sInventoryItem* FindItem(cHashedString name) const;
    sInventoryItem* FindItem(cHashedString name);
    std::uint32_t GetCapacity(cHashedString name) const;
    void UpdateEnergy(float dt);
    void StockPurchasedConsumables();
    void Hold(cGameItem* item);

    const sInventoryAttributes& attributes;
};

} // namespace Sim
