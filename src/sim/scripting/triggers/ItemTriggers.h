#pragma once

#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/triggers/Trigger.h"
#include "util/Serializer.h"

namespace Sim
{

/// Fires on those events of its kind that are about one item.
template <class Owner, TriggerType kType>
class ItemEventTrigger : public OwnedTrigger<Owner, kType>
{
public:
    ItemEventTrigger(cSimulation& owningSimulation, const Owner* action, std::int32_t firings, ItemId watchedItem)
        : OwnedTrigger<Owner, kType>(owningSimulation, action, firings), watched(watchedItem)
    {
    }

    void Serialize(cSerializer& serializer) override
    {
        this->SerializeBase(serializer);
        serializer.Serialize("item", watched);
        this->SerializeOwner(serializer);
    }

private:
    bool ShouldFire(const Context& context) override { return context.subject && context.subject->GetId() == watched; }

    ItemId watched;
};

/// File it under `cDeathEvent::kType`.
class DeathTrigger final : public ItemEventTrigger<HasDeathActionsAction, TriggerType::Death>
{
public:
    using ItemEventTrigger::ItemEventTrigger;

    void Fire(const Context& context) override { ExecuteActionList(owner->GetDeathActions(), context); }
};

/// File it under `cUsedEvent::kType`.
class UsedTrigger final : public ItemEventTrigger<HasUsedActionsAction, TriggerType::Used>
{
public:
    using ItemEventTrigger::ItemEventTrigger;

    void Fire(const Context& context) override { ExecuteActionList(owner->GetUsedActions(), context); }
};

} // namespace Sim
