#pragma once

#include "sim/core/ItemId.h"
#include "sim/scripting/Checkpoint.h"
#include "sim/scripting/actions/TriggerActions.h"
#include "sim/scripting/triggers/Trigger.h"

#include <vector>

namespace Sim
{

/// Activates a checkpoint when a player reaches its region or, if it has none, when its condition holds.
class CheckpointTrigger final : public OwnedTrigger<Checkpoint, TriggerType::Checkpoint>
{
public:
    using OwnedTrigger::OwnedTrigger;

    void Fire(const Context& context) override;
    void Serialize(cSerializer& serializer) override;

private:
    bool ShouldFire(const Context& context) override;

    std::uint32_t activationCount = 0;
};

/// Fires once when watched items enter a region, and once when they have all left.
class RegionTrigger final : public OwnedTrigger<SpawnRegionTriggerAction, TriggerType::Region>
{
public:
    using OwnedTrigger::OwnedTrigger;

    void Fire(const Context& context) override;
    void Serialize(cSerializer& serializer) override;

private:
    bool ShouldFire(const Context& context) override;
    const std::vector<cGameItem*>& GetCandidates() const;

    bool inside = false;
    ItemId enteringItem = kNoItem;
};

/// Fires once when the first player comes near an item, and once when the player goes away.
class DistanceTrigger final : public OwnedTrigger<SpawnDistanceTriggerAction, TriggerType::Distance>
{
public:
    DistanceTrigger(cSimulation& owningSimulation, const SpawnDistanceTriggerAction* action, std::int32_t firings,
                    ItemId watchedItem);

    bool IsSaved() const override { return !owner || !owner->noSave; }
    void Fire(const Context& context) override;
    void Serialize(cSerializer& serializer) override;

private:
    bool ShouldFire(const Context& context) override;
    bool IsCoolingDown() const;
    bool HasSettledOnNewSide(bool isNear);

    ItemId watched;
    bool reportedInside = false;
    bool rawInside = false;
    float rawChangeTime = 0.0f;
};

} // namespace Sim
