#pragma once

#include "sim/core/SimComponent.h"
#include "sim/scripting/Objective.h"
#include "util/TagSet.h"

#include <optional>
#include <utility>
#include <vector>

namespace Sim
{

/// Keeps a level's objectives and what the map shows for them. It announces a change with `cObjectiveProgressEvent`,
/// which carries only the name: the screens look the objective up. Pointers to objectives last until the next spawn.
class cObjectiveManager final : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    // Each of these answers whether it changed anything.
    bool SpawnObjective(sObjective objective);
    bool FinishObjective(cHashedString name, bool success);
    bool IncrementObjective(cHashedString name, bool& completed);
    bool DecrementObjective(cHashedString name);
    bool SetObjectiveActive(cHashedString name, bool active) { return SetFlag(name, &sObjective::active, active); }
    bool SetObjectiveVisible(cHashedString name, bool visible) { return SetFlag(name, &sObjective::visible, visible); }

    void AddMarker(sObjectiveMarker marker) { lists.markers.push_back(std::move(marker)); }
    /// Changes the first marker of that id; false when there is none.
    bool SetMarkerVisible(cHashedString id, bool visible);
    void AddHiddenRegion(SimRegion region) { lists.hiddenRegions.push_back(std::move(region)); }
    void AddObjectiveRegion(sObjectiveRegion region) { lists.regions.push_back(std::move(region)); }

    const sObjective* FindObjective(cHashedString name) const;
    const std::vector<sObjective>& GetObjectives() const { return lists.objectives; }
    /// The seals, whatever their state.
    std::vector<const sObjective*> GetOptionalObjectives() const;
    /// Those that are shown, without the seals.
    std::vector<const sObjective*> GetShownObjectives() const;

    /// The markers and regions of shown objectives, placed on the living items that they follow.
    std::vector<sObjectiveMarker> GetMapMarkers() const;
    std::vector<sObjectiveRegion> GetMapRegions() const;
    /// The areas that the map keeps covered.
    const std::vector<SimRegion>& GetHiddenRegions() const { return lists.hiddenRegions; }

    /// The seals that were earned in an earlier play. They are complete from the start, and award nothing.
    const cTagSet& GetCollectedSeals() const { return collectedSeals; }
    void SetCollectedSeals(const cTagSet& seals) { collectedSeals = seals; }

    const char* GetName() const override { return "ObjectiveManager"; }
    void OnLevelStart() override { lists.objectives.clear(); }
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;

private:
    struct sLists
    {
        void Serialize(cSerializer& serializer);

        std::vector<sObjective> objectives;
        std::vector<sObjectiveMarker> markers;
        std::vector<SimRegion> hiddenRegions;
        std::vector<sObjectiveRegion> regions;
    };

    sObjective* Find(cHashedString name);
    sObjective* FindUnfinishedCounter(cHashedString name);
    bool SetFlag(cHashedString name, bool sObjective::*flag, bool value);
    void CompleteIfCollected(sObjective& objective) const;
    void Complete(sObjective& objective);
    void Fail(sObjective& objective);
    void ReportStatistics(const sObjective& objective) const;
    void Announce(cHashedString name) const;
    bool IsShown(cHashedString name) const;
    std::optional<Vect2> FindLivingItem(ItemId id) const;

    sLists lists;
    cTagSet collectedSeals;
};

} // namespace Sim
