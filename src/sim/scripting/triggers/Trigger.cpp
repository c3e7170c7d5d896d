#include "sim/scripting/triggers/Trigger.h"

#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/triggers/ActionTriggers.h"
#include "sim/scripting/triggers/ItemTriggers.h"
#include "sim/scripting/triggers/PlaceTriggers.h"
#include "util/Serializer.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace Sim
{

void Trigger::SetText(std::string_view description)
{
    text = description;
    std::ranges::replace(text, '<', '(');
    std::ranges::replace(text, '>', ')');
}

void Trigger::SetPath(std::string_view segments)
{
    for (const std::string_view segment : Util::Split(segments, "|"))
        path.emplace_back(segment);
}

float Trigger::SecondsSinceLastFire() const
{
    return sSimTime::DeltaSeconds(simulation.GetTime(), lastFireTime);
}

Context Trigger::AboutItem(const Context& context, ItemId itemId) const
{
    cGameItem* item = simulation.FindGameItem(itemId);
    return {context.simulation, item, item, context.origin};
}

void Trigger::SerializeBase(cSerializer& serializer)
{
    serializer.Serialize("name", name);
    serializer.Serialize("tags", tags);
    serializer.Serialize("id", id);
    serializer.Serialize("count", count);
    serializer.Serialize("fired", fired);
    serializer.Serialize("tested", tested);
    serializer.Serialize("idle", idle);
    serializer.Serialize("retired", retired);
    serializer.Serialize("retireTick", retireTime.ticks);
    serializer.Serialize("retireFraction", retireTime.fraction);
    serializer.Serialize("lastFireTick", lastFireTime.ticks);
    serializer.Serialize("lastFireFraction", lastFireTime.fraction);
    serializer.Serialize("text", text);
    serializer.Serialize("path", path);
}

const LevelResource* Trigger::SerializeResource(cSerializer& serializer, std::int32_t& resourceId) const
{
    serializer.Serialize("owner", resourceId);
    return simulation.GetLevelData().registry->Find(resourceId);
}

std::unique_ptr<Trigger> CreateTriggerByTypeId(TriggerType type, cSimulation& simulation)
{
    switch (type)
    {
    case TriggerType::Checkpoint:
        return std::make_unique<CheckpointTrigger>(simulation, nullptr, 1);
    case TriggerType::ConditionAction:
        return std::make_unique<ConditionActionTrigger>(simulation, nullptr, 0);
    case TriggerType::TimedAction:
        return std::make_unique<TimedActionTrigger>(simulation, nullptr, 1, 0, 0, 0);
    case TriggerType::Region:
        return std::make_unique<RegionTrigger>(simulation, nullptr, 0);
    case TriggerType::Distance:
        return std::make_unique<DistanceTrigger>(simulation, nullptr, 0, kNoItem);
    case TriggerType::Death:
        return std::make_unique<DeathTrigger>(simulation, nullptr, 0, 0);
    case TriggerType::Used:
        return std::make_unique<UsedTrigger>(simulation, nullptr, 0, 0);
    }
    return nullptr;
}

} // namespace Sim
