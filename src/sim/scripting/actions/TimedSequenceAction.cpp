#include "sim/scripting/actions/TimedSequenceAction.h"

#include "sim/scripting/TriggerManager.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/triggers/ActionTriggers.h"

#include <set>
#include <utility>

namespace Sim
{

void cTimedSequenceAction::Load(ActionKeys& keys)
{
    keys.Read("Tags", tags);
    std::set<const void*> visited;
    for (LuaObject table = keys.lua.Table("Sequence"); table && !keys.HasFailed(); table = table.Table("Next"))
    {
        if (!visited.insert(table.Identity()).second)
            keys.Fail("timedseq: \"Next\" leads back to an earlier step");
        sTimedStep& step = steps.emplace_back();
        ActionKeys stepKeys = keys.In(table);
        stepKeys.Read("Ticks", step.ticks);
        stepKeys.Read("TriggerCount", step.triggerCount);
        stepKeys.Read("Actions", step.actions);
    }
}

void cTimedSequenceAction::StartStep(const Context& context, std::uint32_t index) const
{
    if (index >= steps.size() || !context.simulation)
        return;
    const sTimedStep& step = steps[index];
    auto trigger = std::make_unique<TimedActionTrigger>(*context.simulation, this, step.triggerCount, index, step.ticks,
                                                        context.subject ? context.subject->GetId() : kNoItem);
    trigger->SetText("timedaction");
    trigger->tags = tags;
    ArmTrigger(std::move(trigger));
}

void RegisterTimedSequenceAction(SimActionFactory& factory)
{
    factory.Add<cTimedSequenceAction>("timedseq");
}

} // namespace Sim
