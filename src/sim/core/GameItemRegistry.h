#pragma once

#include "sim/core/GameItem.h"
#include "util/SpatialHash.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Sim
{

/// Owns the items of a simulation and leads them through each step. The list of active items changes only between
/// the steps: a new item is pending until then, and a retired one lives on until then.
class cGameItemRegistry
{
public:
    static constexpr float kGridCellSize = 2048.0f;
    /// Ids index a table, so one from outside must be of a sane size.
    static constexpr ItemId kMaxItemId = 1 << 24;

    explicit cGameItemRegistry(cSimulation& simulation);
    ~cGameItemRegistry();

    /// The type must be loaded. The item can be found at once; the caller places it. Null when it cannot be made.
    cGameItem* SpawnItem(cHashedString type, const sSpawnRecord& record, ItemId id = kNoItem);
    cGameItem* SpawnItem(cHashedString type);
    /// Queues the item for destruction. False for an unknown item, a player's, and one already queued.
    bool RetireItem(ItemId id);

    /// Among the active and the pending items.
    cGameItem* FindById(ItemId id) const
    {
        return static_cast<std::size_t>(id) < byId.size() ? byId[static_cast<std::size_t>(id)].get() : nullptr;
    }
    /// The first active item with the tag among its own tags or, with `ofType`, among those of its type.
    cGameItem* FindByTag(cHashedString tag, bool ofType = false) const;
    /// The active items with the tag, until the next flush. The answer is remembered: an item gets its tags while it
    /// is pending.
    const std::vector<cGameItem*>& GetItemsWithTag(cHashedString tag) const;
    /// Appends the same.
    void FindAllByTag(cHashedString tag, std::vector<cGameItem*>& found) const;
    std::uint32_t CountLivingWithTag(cHashedString tag) const;

    // Each of these lists is sorted by id.
    std::span<cGameItem* const> GetActiveItems() const { return active; }
    const std::vector<cGameItem*>& GetPendingItems() const { return pending; }
    /// The active items that a player controls.
    const std::vector<cGameItem*>& GetPlayerItems() const { return playerItems; }
    std::span<AI::cBrain* const> GetBrains() const { return brains; }
    std::span<StealthComponent* const> GetStealthComponents() const { return stealthComponents; }
    std::span<FogOfWarComponent* const> GetFogOfWarComponents() const { return fogComponents; }

    /// Calls `bool visit(cGameItem*)` for the active items in each grid cell that the box touches, until it answers
    /// false. Cells are large: the visitor tests the exact distance itself.
    template <class Visitor>
    void ForEachItemInBox(const AABB& box, Visitor&& visit) const
    {
        grid.ForEachInBox(box.min, box.max, visit);
    }
    template <class Visitor>
    void ForEachItemInRadius(Vect2 centre, float radius, Visitor&& visit) const
    {
        grid.ForEachInSquare(centre, radius, visit);
    }

    cItemGroupTable& GetGroups() const { return *groups; }
    const cTagSet& GetActiveTags() const { return activeTags; }
    /// The items that depend on these tags follow at the end of the step.
    void SetActiveTags(const cTagSet& tags);

    // For the simulation.
    void PreUpdate();
    void Update(float dt);
    void PostUpdate();
    /// Destroys the retired items, then admits the pending ones.
    void Flush();
    void ResetComponentStates();
    /// For good: nothing can be spawned from then on, not even by the items as they go.
    void DestroyAll();
    void OnControllerChanged();
    void SaveState(QuickSave::sSnapshot& snapshot) const;
    void RestoreState(const QuickSave::sSnapshot& snapshot);

private:
    /// One component in the list of its kind, with what the update needs to know of its item.
    struct sUpdateEntry
    {
        cGameItemComponent* component;
        const cGameItem* item;
    };
    /// Where the grid last saw an active item.
    struct sGridCell
    {
        bool operator==(const sGridCell&) const = default;

        float column;
        float row;
    };

    void DestroyRetired();
    void Destroy(cGameItem& item);
    void AdmitPending();
    void RebuildLists();
    void ApplyActiveTags(cGameItem& item) const;
    void UpdateGrid();

    cSimulation& simulation;
    std::vector<std::unique_ptr<cGameItem>> byId;
    std::vector<cGameItem*> active;
    std::vector<cGameItem*> pending;
    std::vector<ItemId> retired;

    std::vector<cGameItem*> playerItems;
    std::vector<AI::cBrain*> brains;
    std::vector<StealthComponent*> stealthComponents;
    std::vector<FogOfWarComponent*> fogComponents;
    std::vector<cGameItemComponent*> allComponents;
    std::array<std::vector<sUpdateEntry>, kComponentKindCount> componentsByKind;
    mutable std::map<cHashedString, std::vector<cGameItem*>> itemsByTag;

    cSpatialHash<cGameItem*> grid{kGridCellSize};
    std::vector<sGridCell> gridCells;
    std::unique_ptr<cItemGroupTable> groups;
    cTagSet activeTags;
    bool activeTagsChanged = false;
    bool closed = false;
};

/// Appends the items of a group, in the order in which they joined, except `skip`.
void CollectLinkedGroupItems(const cSimulation& simulation, std::uint32_t group, ItemId skip,
                             std::vector<cGameItem*>& found);
/// The other items of the group that one of the item's links names.
std::vector<cGameItem*> FindLinkedItems(const cGameItem& item, cHashedString link);

} // namespace Sim
