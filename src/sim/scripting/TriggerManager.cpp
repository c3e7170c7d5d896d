#include "sim/scripting/TriggerManager.h"

#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEventManager.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/SnapshotBlock.h"
#include "util/Serializer.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

constexpr float kRetirementSeconds = 3.0f;

template <class Wanted>
std::vector<Trigger*> Select(const std::vector<std::unique_ptr<Trigger>>& list, Wanted isWanted)
{
    std::vector<Trigger*> selected;
    for (const std::unique_ptr<Trigger>& trigger : list)
        if (isWanted(*trigger))
            selected.push_back(trigger.get());
    return selected;
}

void WriteTriggers(cSerializer& serializer, const std::vector<Trigger*>& list)
{
    serializer.SerializeCount(list.size());
    for (Trigger* trigger : list)
    {
        TriggerType type = trigger->GetTypeId();
        serializer.Serialize("type", type);
        serializer.Serialize("trigger", *trigger);
    }
}

void ReadTriggers(cSerializer& serializer, cSimulation& simulation, std::vector<std::unique_ptr<Trigger>>& list)
{
    for (std::uint32_t left = serializer.SerializeCount(0); left > 0 && serializer.Ok(); --left)
    {
        TriggerType type{};
        serializer.Serialize("type", type);
        if (!list.emplace_back(CreateTriggerByTypeId(type, simulation)))
            return serializer.Fail("unknown trigger type");
        serializer.Serialize("trigger", *list.back());
    }
}

} // namespace

void ArmTrigger(std::unique_ptr<Trigger> trigger, cHashedString event)
{
    if (TriggerManager* manager = trigger->GetSimulation().GetTriggerManager())
        manager->AddTrigger(std::move(trigger), event);
}

TriggerManager::TriggerManager(cSimulation& simulation) : cSimComponent(simulation)
{
    simulation.GetEvents().AddListener<&TriggerManager::OnSimEvent>(*this);
}

TriggerManager::~TriggerManager()
{
    GetSimulation().GetEvents().RemoveListener(this);
}

void TriggerManager::AddTrigger(std::unique_ptr<Trigger> trigger, cHashedString event)
{
    trigger->id = triggers.nextId++;
    triggers.live[event].push_back(std::move(trigger));
}

std::uint32_t TriggerManager::CountTriggers() const
{
    std::size_t total = 0;
    for (const auto& [event, list] : triggers.live)
        total += list.size();
    return std::uint32_t(total);
}

void TriggerManager::AppendDebugText(cStringBuilder& text) const
{
    text.Append("Triggers: ").AppendInt(int(CountTriggers())).Append("\n");
}

void TriggerManager::PreUpdate()
{
    std::erase_if(triggers.retired, [&now = GetSimulation().GetTime()](const std::unique_ptr<Trigger>& trigger) {
        return sSimTime::DeltaSeconds(now, trigger->retireTime) > kRetirementSeconds;
    });

    const auto forgetLastTick = [](TriggerList& list) {
        for (std::unique_ptr<Trigger>& trigger : list)
            trigger->tested = trigger->fired = false;
    };
    forgetLastTick(triggers.retired);
    for (auto& [event, list] : triggers.live)
        forgetLastTick(list);
}

void TriggerManager::Update(float)
{
    EvaluateTriggers(Context::Of(GetSimulation()), kEveryTick);
}

void TriggerManager::OnSimEvent(const cSimEvent& event)
{
    cSimulation& simulation = GetSimulation();
    cGameItem* item = simulation.FindGameItem(event.itemId);
    const cHashedString type = event.GetType();
    if (const cGenericEvent* generic = event.As<cGenericEvent>())
        EvaluateTriggers(item ? Context::Of(*item) : Context::Of(simulation), generic->event);
    else if (type != cDeathEvent::kType && type != cUsedEvent::kType)
        EvaluateTriggers({&simulation, &simulation, item, &simulation}, type);
    else if (item)
        EvaluateTriggers(Context::Of(*item), type);
}

void TriggerManager::EvaluateTriggers(const Context& context, cHashedString event)
{
    // A pass walks a copy of its list: actions add and retire triggers, and start passes of their own.
    const std::size_t first = passes.size();
    for (const std::unique_ptr<Trigger>& trigger : triggers.live[event])
        passes.push_back(trigger.get());
    for (std::size_t index = first, end = passes.size(); index < end; ++index)
        if (!passes[index]->spent)
            Evaluate(*passes[index], context, event);
    passes.resize(first);
}

void TriggerManager::Evaluate(Trigger& trigger, const Context& context, cHashedString event)
{
    trigger.tested = true;
    if (trigger.Test(context))
    {
        // Unsigned, so that the lowest count wraps.
        trigger.count = std::int32_t(std::uint32_t(trigger.count) - 1);
        trigger.spent = trigger.count == 0;
        trigger.Fire(context);
        trigger.fired = true;
        trigger.lastFireTime = GetSimulation().GetTime();
    }
    if (trigger.count == 0)
    {
        trigger.spent = true;
        RetireTrigger(trigger, event);
    }
}

void TriggerManager::RetireTrigger(Trigger& trigger, cHashedString event)
{
    TriggerList& list = triggers.live[event];
    const auto found = std::ranges::find(list, &trigger, &std::unique_ptr<Trigger>::get);
    if (found == list.end())
        return;
    trigger.retired = true;
    trigger.retireTime = GetSimulation().GetTime();
    triggers.retired.push_back(std::move(*found));
    list.erase(found);
}

void TriggerManager::RetireTriggersWithTags(const cTagSet& tags)
{
    for (const auto& [event, list] : triggers.live)
        for (Trigger* trigger : Select(list, [&tags](const Trigger& each) { return each.tags.ContainsAny(tags); }))
            RetireTrigger(*trigger, event);
}

// Left alone, one of these that fired at once would count down past 0 and never stop.
void TriggerManager::RetireUsedUpPlaceTriggers()
{
    const auto isUsedUp = [](const Trigger& trigger) {
        const TriggerType type = trigger.GetTypeId();
        return trigger.count == 0 && (type == TriggerType::Region || type == TriggerType::Distance);
    };
    for (Trigger* trigger : Select(triggers.live[kEveryTick], isUsedUp))
        RetireTrigger(*trigger, kEveryTick);
}

void TriggerManager::SaveState(QuickSave::sSnapshot& snapshot) const
{
    snapshot.triggers = QuickSave::WriteBlock([this](cSerializer& serializer) { Write(serializer); });
}

void TriggerManager::RestoreState(const QuickSave::sSnapshot& snapshot)
{
    if (QuickSave::ReadBlock(snapshot.triggers, "triggers", [this](cSerializer& serializer) { Read(serializer); }))
        RetireUsedUpPlaceTriggers();
}

void TriggerManager::Write(cSerializer& serializer) const
{
    std::uint32_t nextId = triggers.nextId;
    serializer.Serialize("nextId", nextId);
    WriteTriggers(serializer, Select(triggers.retired, [](const Trigger&) { return true; }));
    serializer.SerializeCount(triggers.live.size());
    for (const auto& [filedUnder, list] : triggers.live)
    {
        cHashedString event = filedUnder;
        serializer.Serialize("event", event);
        WriteTriggers(serializer, Select(list, [](const Trigger& trigger) { return trigger.IsSaved(); }));
    }
}

void TriggerManager::Read(cSerializer& serializer)
{
    sTriggers saved;
    serializer.Serialize("nextId", saved.nextId);
    ReadTriggers(serializer, GetSimulation(), saved.retired);
    for (std::uint32_t left = serializer.SerializeCount(0); left > 0 && serializer.Ok(); --left)
    {
        cHashedString event;
        serializer.Serialize("event", event);
        ReadTriggers(serializer, GetSimulation(), saved.live[event]);
    }
    if (serializer.Ok())
        triggers = std::move(saved);
}

} // namespace Sim
