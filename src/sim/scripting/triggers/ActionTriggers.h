#pragma once

#include "sim/core/ItemId.h"
#include "sim/scripting/actions/TimedSequenceAction.h"
#include "sim/scripting/actions/TriggerActions.h"
#include "sim/scripting/triggers/Trigger.h"

namespace Sim
{

/// Runs its owner's actions whenever it is tested and the owner's condition holds.
class ConditionActionTrigger final : public OwnedTrigger<SpawnTriggerAction, TriggerType::ConditionAction>
{
public:
    using OwnedTrigger::OwnedTrigger;

    void Fire(const Context& context) override;
    void Serialize(cSerializer& serializer) override;

private:
    bool ShouldFire(const Context& context) override;
};

/// Waits for a tick of scaled time.
class TimedTrigger : public Trigger
{
public:
    using Trigger::Trigger;

    bool Test(const Context& context) override;

protected:
    std::uint32_t dueTick = 0;
};

/// Runs one step of a timed sequence at its period, then starts the next step.
class TimedActionTrigger final : public OwnedTrigger<cTimedSequenceAction, TriggerType::TimedAction, TimedTrigger>
{
public:
    TimedActionTrigger(cSimulation& owningSimulation, const cTimedSequenceAction* sequence, std::int32_t firings,
                       std::uint32_t step, std::uint32_t periodTicks, ItemId subjectId);

    void Fire(const Context& context) override;
    void Serialize(cSerializer& serializer) override;

private:
    bool ShouldFire(const Context& context) override;

    std::uint32_t stepIndex;
    std::uint32_t period;
    ItemId subject;
};

} // namespace Sim
