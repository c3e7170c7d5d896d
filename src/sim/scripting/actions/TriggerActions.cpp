#include "sim/scripting/actions/TriggerActions.h"

#include "sim/scripting/StateNames.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/triggers/ActionTriggers.h"
#include "sim/scripting/triggers/PlaceTriggers.h"

#include <utility>

namespace Sim
{
namespace
{

struct DespawnTriggerAction final : ManagerAction<&cSimulation::GetTriggerManager>
{
    static constexpr sKeyDecl kKeys[] = {{"Tag", KeyKind::Name}};

    cHashedString tag;

    void Load(ActionKeys& keys) override { keys.Read("Tag", tag); }
    void DoTo(TriggerManager& triggers, const Context&) const override { triggers.RetireTriggersWithTags({tag}); }
};

} // namespace

void sTriggerLabels::Load(ActionKeys& keys)
{
    keys.Read("TriggerName", name);
    keys.Read("TriggerText", text);
    keys.Read("TriggerPath", path);
    keys.Read("Tags", tags);
}

void sTriggerLabels::ApplyTo(Trigger& trigger) const
{
    trigger.name = name;
    trigger.tags = tags;
    trigger.SetText(text);
    trigger.SetPath(path);
}

void SpawnTriggerAction::Load(ActionKeys& keys)
{
    keys.Read("Condition", condition);
    const cSubjectTypeScope tested("");
    keys.Read("Actions", actions);
    keys.Read("TriggerCount", count);
    // Scripts give the event's hash as a signed number.
    event = cHashedString(std::uint32_t(keys.lua.GetOr("TriggerEvent", 0)));
    labels.Load(keys);
}

void SpawnTriggerAction::Do(const Context& context) const
{
    auto trigger = std::make_unique<ConditionActionTrigger>(*context.simulation, this, count);
    labels.ApplyTo(*trigger);
    ArmTrigger(std::move(trigger), event);
}

void SpawnRegionTriggerAction::Load(ActionKeys& keys)
{
    const cSubjectTypeScope watched("");
    keys.Read("EnterActions", enterActions);
    keys.Read("ExitActions", exitActions);
    keys.Read("TriggerCount", count);
    keys.Read("IntersectAll", intersectAll);
    keys.Read("TriggerTag", watchedTag);
    keys.Read("Region", region);
    labels.Load(keys);
}

void SpawnRegionTriggerAction::Do(const Context& context) const
{
    auto trigger = std::make_unique<RegionTrigger>(*context.simulation, this, count);
    labels.ApplyTo(*trigger);
    ArmTrigger(std::move(trigger));
}

void SpawnDistanceTriggerAction::Load(ActionKeys& keys)
{
    keys.Read("name", name);
    keys.Read("count", count);
    keys.Read("distance", distance);
    keys.Read("delay", delay);
    keys.Read("cooldown", cooldown);
    keys.Read("nosave", noSave);
    keys.Read("tags", tags);
    keys.Read("enteractions", enterActions);
    keys.Read("exitactions", exitActions);
}

void SpawnDistanceTriggerAction::DoTo(cGameItem& subject, const Context& context) const
{
    auto trigger = std::make_unique<DistanceTrigger>(*context.simulation, this, count, subject.GetId());
    trigger->tags = tags;
    ArmTrigger(std::move(trigger));
}

void RegisterTriggerActions(SimActionFactory& factory)
{
    factory.Add<SpawnTriggerAction>("spawntrigger");
    factory.Add<SpawnRegionTriggerAction>("spawnregiontrigger");
    factory.Add<SpawnDistanceTriggerAction>("spawndistancetrigger");
    factory.Add<DespawnTriggerAction>("despawntrigger");
}

} // namespace Sim
