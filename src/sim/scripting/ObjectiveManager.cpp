#include "sim/scripting/ObjectiveManager.h"

#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/SnapshotBlock.h"
#include "sim/output/GameEvents.h"
#include "util/Serializer.h"

#include <algorithm>

namespace Sim
{
namespace
{

bool IsAtInterval(const sObjective& objective)
{
    return objective.interval <= 1 || std::uint32_t(objective.progress) % objective.interval == 0;
}

template <class Wanted>
std::vector<const sObjective*> Select(const std::vector<sObjective>& objectives, Wanted isWanted)
{
    std::vector<const sObjective*> selected;
    for (const sObjective& objective : objectives)
        if (isWanted(objective))
            selected.push_back(&objective);
    return selected;
}

} // namespace

bool cObjectiveManager::SpawnObjective(sObjective objective)
{
    if (FindObjective(objective.name))
        return false;
    sObjective& added = lists.objectives.emplace_back(std::move(objective));
    CompleteIfCollected(added);
    if (added.IsShown())
        Announce(added.name);
    return true;
}

bool cObjectiveManager::FinishObjective(cHashedString name, bool success)
{
    sObjective* objective = Find(name);
    if (!objective || !objective->IsOpen())
        return false;
    if (success)
        Complete(*objective);
    else
        Fail(*objective);
    return true;
}

bool cObjectiveManager::IncrementObjective(cHashedString name, bool& completed)
{
    sObjective* objective = FindUnfinishedCounter(name);
    completed = objective && ++objective->progress == objective->count;
    if (!objective)
        return false;
    if (completed)
        Complete(*objective);
    else if (objective->progress == 1 || IsAtInterval(*objective))
        Announce(name);
    return true;
}

bool cObjectiveManager::DecrementObjective(cHashedString name)
{
    sObjective* objective = FindUnfinishedCounter(name);
    if (!objective || objective->progress <= 0)
        return false;
    --objective->progress;
    if (IsAtInterval(*objective))
        Announce(name);
    return true;
}

bool cObjectiveManager::SetFlag(cHashedString name, bool sObjective::*flag, bool value)
{
    sObjective* objective = Find(name);
    if (!objective || std::exchange(objective->*flag, value) == value)
        return false;
    if (objective->IsShown())
        Announce(name);
    return true;
}

bool cObjectiveManager::SetMarkerVisible(cHashedString id, bool visible)
{
    const auto marker = std::ranges::find(lists.markers, id, &sObjectiveMarker::id);
    if (marker == lists.markers.end())
        return false;
    marker->visible = visible;
    return true;
}

const sObjective* cObjectiveManager::FindObjective(cHashedString name) const
{
    const auto found = std::ranges::find(lists.objectives, name, &sObjective::name);
    return found != lists.objectives.end() ? &*found : nullptr;
}

sObjective* cObjectiveManager::Find(cHashedString name)
{
    return const_cast<sObjective*>(FindObjective(name));
}

sObjective* cObjectiveManager::FindUnfinishedCounter(cHashedString name)
{
    sObjective* objective = Find(name);
    return objective && objective->IsOpen() && objective->progress < objective->count ? objective : nullptr;
}

void cObjectiveManager::CompleteIfCollected(sObjective& objective) const
{
    if (objective.optional && collectedSeals.Contains(objective.name))
        objective.state = ObjectiveState::Complete;
}

void cObjectiveManager::Complete(sObjective& objective)
{
    objective.state = ObjectiveState::Complete;
    // A copy, since a trigger on the statistics may spawn objectives, and so move this one.
    const sObjective done = objective;
    if (done.score != 0)
        GetSimulation().AddScore(done.score, {}, done.description, false);
    ReportStatistics(done);
    Announce(done.name);
}

void cObjectiveManager::Fail(sObjective& objective)
{
    objective.state = ObjectiveState::Failed;
    if (cGameItem* player = GetSimulation().GetPlayerItem(); player && objective.optional)
        player->SendStateGraphEvent("onsealfail"_hash);
    Announce(objective.name);
}

void cObjectiveManager::ReportStatistics(const sObjective& objective) const
{
    cSimulation& simulation = GetSimulation();
    cGameItem* player = simulation.GetPlayerItem();
    if (!player)
        return;
    const auto report = [&](cHashedString stat) {
        simulation.SendEvent(
            cProgressEvent(simulation, player->GetId(), kStatsSet, stat, player->State().playerNumber));
    };

    if (objective.optional)
    {
        if (objective.trackingStat != "dlc_seal"_hash)
            report("Perfection"_hash);
        player->SendStateGraphEvent("onsealcomplete"_hash);
    }
    if (objective.trackingStat)
        report(objective.trackingStat);
}

void cObjectiveManager::Announce(cHashedString name) const
{
    cObjectiveProgressEvent event;
    event.objective = name;
    GetSimulation().SendExternalEvent(event);
}

std::vector<const sObjective*> cObjectiveManager::GetOptionalObjectives() const
{
    return Select(lists.objectives, [](const sObjective& each) { return each.optional; });
}

std::vector<const sObjective*> cObjectiveManager::GetShownObjectives() const
{
    return Select(lists.objectives, [](const sObjective& each) { return each.IsShown() && !each.optional; });
}

bool cObjectiveManager::IsShown(cHashedString name) const
{
    const sObjective* objective = FindObjective(name);
    return objective && objective->IsShown();
}

std::optional<Vect2> cObjectiveManager::FindLivingItem(ItemId id) const
{
    const cGameItem* item = GetSimulation().FindGameItem(id);
    if (!item || !item->GetPhysics() || item->IsDead())
        return std::nullopt;
    return item->GetPosition();
}

std::vector<sObjectiveMarker> cObjectiveManager::GetMapMarkers() const
{
    std::vector<sObjectiveMarker> shown;
    for (const sObjectiveMarker& marker : lists.markers)
    {
        if (!marker.visible || !IsShown(marker.objective))
            continue;
        if (marker.item == kNoItem)
            shown.push_back(marker);
        else if (const std::optional<Vect2> place = FindLivingItem(marker.item))
            shown.emplace_back(marker).position = *place + Vect2{0.0f, marker.size.y / 3.0f};
    }
    return shown;
}

std::vector<sObjectiveRegion> cObjectiveManager::GetMapRegions() const
{
    std::vector<sObjectiveRegion> shown;
    for (const sObjectiveRegion& area : lists.regions)
    {
        if (!IsShown(area.objective))
            continue;
        if (area.item == kNoItem || area.region.kind != SimRegion::Kind::Circle)
            shown.push_back(area);
        else if (const std::optional<Vect2> place = FindLivingItem(area.item))
            shown.emplace_back(area).region.position = *place;
    }
    return shown;
}

void cObjectiveManager::sLists::Serialize(cSerializer& serializer)
{
    serializer.Serialize("objectives", objectives);
    serializer.Serialize("markers", markers);
    serializer.Serialize("hiddenRegions", hiddenRegions);
    serializer.Serialize("regions", regions);
}

void cObjectiveManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.objectives = QuickSave::WriteBlock("lists", lists);
}

void cObjectiveManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    if (!QuickSave::ReadBlock(snapshot.objectives, "lists", lists, "objectives"))
        return;
    for (sObjective& objective : lists.objectives)
        CompleteIfCollected(objective);
}

} // namespace Sim
