#include "sim/core/GameItemRegistry.h"

#include "sim/core/AttributesManager.h"
#include "sim/core/Simulation.h"
#include "sim/core/SpawnRecord.h"
#include "sim/stategraph/ItemGroupTable.h"
#include "util/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Sim
{

namespace
{

/// Each kind is updated across all items before the next one.
constexpr std::array<ComponentKind, kComponentKindCount> kUpdateOrder{
    ComponentKind::Physics,   ComponentKind::Controls,   ComponentKind::Inventory, ComponentKind::StateGraph,
    ComponentKind::Combat,    ComponentKind::Acrobatics, ComponentKind::Lighting,  ComponentKind::Swinging,
    ComponentKind::Targeting, ComponentKind::FogOfWar,   ComponentKind::Spawner,   ComponentKind::Stealth,
    ComponentKind::Brain,     ComponentKind::Pickup,     ComponentKind::Grapple,   ComponentKind::Teleporter,
    ComponentKind::Usable,    ComponentKind::Projectile,
};

void InsertSorted(std::vector<cGameItem*>& items, cGameItem* item)
{
    items.insert(std::ranges::upper_bound(items, item->GetId(), {}, &cGameItem::GetId), item);
}

} // namespace

cGameItemRegistry::cGameItemRegistry(cSimulation& owner)
    : simulation(owner), groups(std::make_unique<cItemGroupTable>())
{
}

cGameItemRegistry::~cGameItemRegistry() = default;

cGameItem* cGameItemRegistry::SpawnItem(cHashedString type)
{
    return SpawnItem(type, sSpawnRecord{});
}

cGameItem* cGameItemRegistry::SpawnItem(cHashedString type, const sSpawnRecord& record, ItemId id)
{
    if (closed)
        return nullptr;
    if (id == kNoItem)
        id = static_cast<ItemId>(byId.size());
    const sGameItemAttributes* attributes = cAttributesManager::Instance().GetById(type);
    if (!attributes || id < 0 || id >= kMaxItemId || FindById(id))
    {
        LogError(LogChannel::Game, "cGameItemRegistry::SpawnItem( 0x%08X, %d ) -- %s", type.value, id,
                 attributes ? "that id cannot be used" : "no such item type is loaded");
        return nullptr;
    }

    const auto index = static_cast<std::size_t>(id);
    byId.resize(std::max(byId.size(), index + 1));
    byId[index] = std::make_unique<cGameItem>(simulation, id, *attributes, record);
    cGameItem* item = byId[index].get();
    InsertSorted(pending, item);
    for (const std::uint32_t group : record.groups)
        groups->Join(group, id);
    simulation.CreateItemComponents(*item);
    item->Start();
    return item;
}

bool cGameItemRegistry::RetireItem(ItemId id)
{
    if (!FindById(id) || simulation.IsPlayerItem(id) || std::ranges::count(retired, id) > 0)
        return false;
    retired.push_back(id);
    return true;
}

cGameItem* cGameItemRegistry::FindByTag(cHashedString tag, bool ofType) const
{
    for (cGameItem* item : active)
        if ((ofType ? item->GetAttributes().tags : item->State().tags).Contains(tag))
            return item;
    return nullptr;
}

const std::vector<cGameItem*>& cGameItemRegistry::GetItemsWithTag(cHashedString tag) const
{
    const auto [entry, isNew] = itemsByTag.try_emplace(tag);
    if (isNew)
        for (cGameItem* item : active)
            if (item->State().tags.Contains(tag))
                entry->second.push_back(item);
    return entry->second;
}

void cGameItemRegistry::FindAllByTag(cHashedString tag, std::vector<cGameItem*>& found) const
{
    const std::vector<cGameItem*>& tagged = GetItemsWithTag(tag);
    found.insert(found.end(), tagged.begin(), tagged.end());
}

void cGameItemRegistry::SetActiveTags(const cTagSet& tags)
{
    activeTags = tags;
    activeTagsChanged = true;
}

void cGameItemRegistry::PreUpdate()
{
    for (cGameItemComponent* component : allComponents)
        component->PreUpdate();
}

void cGameItemRegistry::Update(float dt)
{
    UpdateGrid();
    const bool timeStopped = simulation.IsTimeStopped();
    for (const ComponentKind kind : kUpdateOrder)
    {
        for (const auto [component, item] : componentsByKind[static_cast<std::size_t>(kind)])
        {
            const bool mayBeFrozen = timeStopped || item->State().freezeTime > 0.0f;
            if (item->IsActive() && !(mayBeFrozen && item->IsFrozen()))
                component->Update(dt);
        }
    }
    for (cGameItem* item : active)
        item->AdvanceTimers(dt);
    groups->Update(dt);
}

void cGameItemRegistry::PostUpdate()
{
    for (cGameItemComponent* component : allComponents)
        component->PostUpdate();
}

void cGameItemRegistry::Flush()
{
    if (!retired.empty())
        DestroyRetired();
    if (std::exchange(activeTagsChanged, false))
        for (cGameItem* item : active)
            if (!item->GetAttributes().activeTags.empty())
                ApplyActiveTags(*item);
    if (!pending.empty())
        AdmitPending();
}

void cGameItemRegistry::ResetComponentStates()
{
    for (cGameItem* item : active)
        item->ResetComponentStates();
}

void cGameItemRegistry::DestroyAll()
{
    closed = true;
    retired.clear();
    for (const std::vector<cGameItem*>* list : {&active, &pending})
        for (const cGameItem* item : *list)
            retired.push_back(item->GetId());
    DestroyRetired();
}

void cGameItemRegistry::OnControllerChanged()
{
    playerItems.clear();
    for (cGameItem* item : active)
        if (item->IsPlayerControlled())
            playerItems.push_back(item);
}

/// An item's components may retire further items as it goes, so the queue can grow.
void cGameItemRegistry::DestroyRetired()
{
    for (std::size_t i = 0; i < retired.size(); ++i)
        if (cGameItem* item = FindById(retired[i]))
            Destroy(*item);
    retired.clear();
    RebuildLists();
}

void cGameItemRegistry::Destroy(cGameItem& item)
{
    groups->RemoveItem(item.GetId());
    item.OnDestroyed();

    std::erase(active, &item);
    std::erase(pending, &item);
    std::erase(playerItems, &item);
    std::erase(brains, item.GetBrain());
    std::erase(stealthComponents, item.GetStealth());
    itemsByTag.clear();
    grid.Remove(&item);
    byId[static_cast<std::size_t>(item.GetId())].reset();
}

/// What the newcomers spawn as they are activated waits for the next flush.
void cGameItemRegistry::AdmitPending()
{
    const std::vector<cGameItem*> newcomers = std::exchange(pending, {});
    for (cGameItem* item : newcomers)
        InsertSorted(active, item);
    RebuildLists();
    for (cGameItem* item : newcomers)
        grid.Insert(item, item->GetPosition());
    for (cGameItem* item : newcomers)
    {
        item->OnAdmitted();
        ApplyActiveTags(*item);
    }
}

void cGameItemRegistry::ApplyActiveTags(cGameItem& item) const
{
    const cTagSet& needed = item.GetAttributes().activeTags;
    if (needed.empty() || needed.ContainsAny(activeTags))
        item.Activate();
    else
        item.Deactivate();
}

void cGameItemRegistry::RebuildLists()
{
    brains.clear();
    stealthComponents.clear();
    fogComponents.clear();
    allComponents.clear();
    itemsByTag.clear();
    for (std::vector<sUpdateEntry>& list : componentsByKind)
        list.clear();

    for (cGameItem* item : active)
    {
        if (item->GetBrain())
            brains.push_back(item->GetBrain());
        if (item->GetStealth())
            stealthComponents.push_back(item->GetStealth());
        if (item->GetFogOfWar())
            fogComponents.push_back(item->GetFogOfWar());
        for (std::size_t kind = 0; kind < kComponentKindCount; ++kind)
        {
            if (cGameItemComponent* component = item->GetComponent(static_cast<ComponentKind>(kind)))
            {
                allComponents.push_back(component);
                componentsByKind[kind].push_back({component, item});
            }
        }
    }
    gridCells.assign(active.size(), {NAN, NAN});
    OnControllerChanged();
}

/// The grid is only told of the items that have crossed into another cell.
void cGameItemRegistry::UpdateGrid()
{
    for (std::size_t i = 0; i < active.size(); ++i)
    {
        const Vect2 position = active[i]->GetPosition();
        const sGridCell cell{std::trunc(position.x / kGridCellSize), std::trunc(position.y / kGridCellSize)};
        if (std::exchange(gridCells[i], cell) != cell)
            grid.Insert(active[i], position);
    }
}

void CollectLinkedGroupItems(const cSimulation& simulation, std::uint32_t number, ItemId skip,
                             std::vector<cGameItem*>& found)
{
    const sCounterGroup* group = simulation.GetRegistry().GetGroups().FindGroup(number);
    if (!group)
        return;
    for (const ItemId id : group->members)
        if (cGameItem* item = id == skip ? nullptr : simulation.FindGameItem(id))
            found.push_back(item);
}

std::vector<cGameItem*> FindLinkedItems(const cGameItem& item, cHashedString link)
{
    std::vector<cGameItem*> others;
    if (const auto group = item.FindLinkedGroup(link))
        CollectLinkedGroupItems(item.GetSimulation(), *group, item.GetId(), others);
    return others;
}

} // namespace Sim
