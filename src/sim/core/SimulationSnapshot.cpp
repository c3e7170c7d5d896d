#include "sim/core/AttributesManager.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/stategraph/ItemGroupTable.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Log.h"

#include <algorithm>
#include <cmath>

namespace Sim
{

namespace
{

void SaveItem(const cGameItem& item, QuickSave::sItemSnapshot& record)
{
    record.id = item.GetId();
    record.type = item.GetAttributes().id;
    record.state = item.State();
    record.spawnRecord = item.GetSpawnRecord();
    for (const cGameItemComponent* component : item.GetComponents())
        component->SaveState(record);
}

void ApplyItemState(cGameItem& item, const sGameItemState& saved)
{
    if (item.State().disabled != saved.disabled)
        item.SetControlsDisabled(saved.disabled);
    item.State() = saved;
    item.State().active = false; // Until the registry admits it.
    item.SetCostume(saved.costume);
    item.UpdateSkin();
}

void RestoreComponents(cGameItem& item, const QuickSave::sItemSnapshot& record)
{
    for (cGameItemComponent* component : item.GetComponents())
        component->RestoreState(record);
    // A graph with no "idle" and no start states would be left in no state at all.
    if (item.GetStateGraph() && !item.GetStateGraph()->GetCurrentState())
        item.GoToState(item.GetAttributes().stateGraph->defaultState);
}

/// The clock turns its fraction into whole ticks, which no damaged number may reach.
bool IsSound(const sSimTime& time)
{
    return time.fraction >= 0.0f && time.fraction < kTickSeconds;
}

bool AreTimesSound(const QuickSave::sSnapshot& snapshot)
{
    const sSimState& state = snapshot.state;
    return IsSound(state.time) && IsSound(state.result.time) && std::isfinite(state.timeStop) &&
           std::ranges::all_of(snapshot.items, [](const auto& item) { return std::isfinite(item.state.freezeTime); });
}

/// Why the snapshot cannot be restored into this level; null when it can.
const char* FindMisfit(const QuickSave::sSnapshot& snapshot, const LevelData& level)
{
    if (snapshot.levelName != level.name)
        return "it is of another level";
    if (!AreTimesSound(snapshot))
        return "its times are damaged";
    if (snapshot.nextItemId < 0 || snapshot.nextItemId >= cGameItemRegistry::kMaxItemId)
        return "it has a bad item id";
    ItemId previous = kNoItem;
    for (const QuickSave::sItemSnapshot& item : snapshot.items)
    {
        if (item.id <= previous || item.id >= snapshot.nextItemId)
            return "it has a bad item id";
        if (!cAttributesManager::Instance().GetById(item.type))
            return "it has an item of an unknown type";
        previous = item.id;
    }
    return nullptr;
}

} // namespace

void cGameItemRegistry::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.nextItemId = static_cast<ItemId>(byId.size());
    snapshot.activeTags = activeTags;
    for (const auto& [number, group] : groups->GetGroups())
        snapshot.groupCounters[number] = group.counters;

    // A restored spawner has forgotten its stock, and stocks again.
    for (const std::vector<cGameItem*>* list : {&active, &pending})
        for (const cGameItem* item : *list)
            if (!item->IsParked() && std::ranges::count(retired, item->GetId()) == 0)
                SaveItem(*item, snapshot.items.emplace_back());
    if (!std::ranges::is_sorted(snapshot.items, {}, &QuickSave::sItemSnapshot::id))
        std::ranges::sort(snapshot.items, {}, &QuickSave::sItemSnapshot::id);
}

void cGameItemRegistry::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    byId.resize(std::max(byId.size(), static_cast<std::size_t>(snapshot.nextItemId)));
    activeTags = snapshot.activeTags;
    for (const auto& [number, counters] : snapshot.groupCounters)
        groups->FindOrAddGroup(number).counters = counters;

    for (const QuickSave::sItemSnapshot& record : snapshot.items)
        if (cGameItem* item = SpawnItem(record.type, record.spawnRecord, record.id))
            ApplyItemState(*item, record.state);
    for (const QuickSave::sItemSnapshot& record : snapshot.items)
        if (cGameItem* item = FindById(record.id))
            RestoreComponents(*item, record);
    Flush();
}

void cSimulation::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot = {};
    snapshot.levelName = level->name;
    snapshot.state = state;
    snapshot.state.record.multiplierThresholds = nullptr;
    if (!ownLevelBounds)
        snapshot.scriptedBounds = levelBounds;
    snapshot.players = players;
    registry->SaveState(snapshot);
    for (const sComponentEntry& entry : components)
        entry.component->SaveState(snapshot);
}

bool cSimulation::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    if (const char* misfit = FindMisfit(snapshot, *level))
    {
        LogError(LogChannel::Game, "cSimulation::RestoreState -- the snapshot is refused: %s", misfit);
        return false;
    }

    Reset();
    sSimState restored = snapshot.state;
    restored.record.multiplierThresholds = state.record.multiplierThresholds;
    // Aiming is not saved, so nothing would ever end its slow motion.
    restored.timeScale = restored.targetTimeScale = 1.0f;
    state = restored;
    if (snapshot.scriptedBounds)
        SetLevelBounds(*snapshot.scriptedBounds);
    players = snapshot.players;
    registry->RestoreState(snapshot);

    // The items' entry actions have run for a second time: they must not score, count or draw twice.
    state = restored;
    for (const sComponentEntry& entry : components)
        entry.component->RestoreState(snapshot);
    SendCommentarySwitch();
    return true;
}

} // namespace Sim
