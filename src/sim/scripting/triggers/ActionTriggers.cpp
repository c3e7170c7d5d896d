#include "sim/scripting/triggers/ActionTriggers.h"

#include "sim/core/Context.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/ActionList.h"
#include "util/Serializer.h"

namespace Sim
{

bool ConditionActionTrigger::ShouldFire(const Context& context)
{
    return EvaluateCondition(owner->condition, context);
}

void ConditionActionTrigger::Fire(const Context& context)
{
    ExecuteActionList(owner->actions, context);
}

void ConditionActionTrigger::Serialize(cSerializer& serializer)
{
    SerializeBase(serializer);
    SerializeOwner(serializer);
}

bool TimedTrigger::Test(const Context&)
{
    return simulation.GetTime().ticks >= dueTick;
}

TimedActionTrigger::TimedActionTrigger(cSimulation& owningSimulation, const cTimedSequenceAction* sequence,
                                       std::int32_t firings, std::uint32_t step, std::uint32_t periodTicks,
                                       ItemId subjectId)
    : OwnedTrigger(owningSimulation, sequence, firings), stepIndex(step), period(periodTicks), subject(subjectId)
{
    dueTick = simulation.GetTime().ticks + period;
}

bool TimedActionTrigger::ShouldFire(const Context& context)
{
    // The timer's own test: OwnedTrigger's would ask this function again.
    if (!TimedTrigger::Test(context)) // NOLINT(bugprone-parent-virtual-call)
        return false;
    dueTick += period;
    return true;
}

void TimedActionTrigger::Fire(const Context& context)
{
    const Context stepContext = AboutItem(context, subject);
    if (stepIndex < owner->steps.size())
        ExecuteActionList(owner->steps[stepIndex].actions, stepContext);
    if (count == 0)
        owner->StartStep(stepContext, stepIndex + 1);
}

void TimedActionTrigger::Serialize(cSerializer& serializer)
{
    SerializeBase(serializer);
    serializer.Serialize("dueTick", dueTick);
    SerializeOwner(serializer);
    serializer.Serialize("step", stepIndex);
    serializer.Serialize("period", period);
    serializer.Serialize("subject", subject);
}

} // namespace Sim
