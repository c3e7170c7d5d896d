// Raising the alarm and calling for help.
#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/spawning/SpawnerAttributes.h"
#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthComponent.h"
#include "sim/scripting/actions/ActionKit.h"

#include <string>

namespace Sim
{
namespace
{

/// Who may answer a call for help.
struct sCallRange
{
    static constexpr sKeyDecl kKeys[] = {
        {"range", KeyKind::Number}, {"maxcount", KeyKind::Number}, {"includedoors", KeyKind::Flag}};

    void Load(ActionKeys& keys)
    {
        keys.Read("range", range);
        keys.Read("maxcount", maxCount);
        keys.Read("includedoors", includeDoors);
    }

    float range = 0.0f;
    std::int32_t maxCount = 0;
    bool includeDoors = false;
};

struct ShareTargetAction final : BrainAction
{
    static constexpr KeyDeclarations kKeys = sCallRange::kKeys;

    sCallRange call;

    void Load(ActionKeys& keys) override { call.Load(keys); }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        if (cSensoryManager* senses = brain.GetSimulation().GetSensoryManager(); senses && brain.GetTarget())
            senses->ShareTarget(brain.GetItem(), call.range, call.maxCount, call.includeDoors);
    }
};

struct FastShareTargetAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"range", KeyKind::Number}};

    float range = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("range", range); }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        cSensoryManager* senses = brain.GetSimulation().GetSensoryManager();
        if (senses && brain.GetTarget() && !brain.IsTargetLost())
            senses->FastShareTarget(brain.GetItem(), range);
    }
};

/// Calls guards out of the doors nearby. It reaches nobody else.
struct ShareInterestAction final : BrainAction
{
    static constexpr KeyDeclarations kKeys = sCallRange::kKeys;

    sCallRange call;

    void Load(ActionKeys& keys) override { call.Load(keys); }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        if (!call.includeDoors || !brain.GetCurrentInterest())
            return;
        const AI::Interest interest = *brain.GetCurrentInterest();
        std::int32_t remaining = call.maxCount;
        for (const cGameItem* door : FindSpawnersNear(brain.GetItem(), call.range))
            if (remaining > 0 && door->GetSpawner()->AreAllChildrenDead())
            {
                CallOut(*door->GetSpawner(), interest);
                --remaining;
            }
    }

    static void CallOut(cSpawnerComponent& spawner, const AI::Interest& interest)
    {
        spawner.SpawnChildren();
        const cGameItem* culprit = spawner.GetSimulation().FindGameItem(interest.sourceItemId);
        if (culprit && culprit->GetStealth())
            culprit->GetStealth()->NoteAlarmTriggered();
        if (spawner.GetSpawnerAttributes().spawnWithInterest)
        {
            spawner.interestPosition = interest.position;
            spawner.interestSourceId = interest.sourceItemId;
        }
    }
};

struct RaiseAlarmAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"message", KeyKind::Text}};

    LocString message;

    void Load(ActionKeys& keys) override { keys.Read("message", message); }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        cSensoryManager* senses = brain.GetSimulation().GetSensoryManager();
        if (!senses)
            return;
        senses->RaiseAlarm();
        senses->SetAlarmMessage(message);
        brain.AlertGroup();
    }
};

struct SetAlarmStateAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"state", KeyKind::Word}, {"message", KeyKind::Text}, {"cooldowntime", KeyKind::Number}};

    AlarmState state = AlarmState::None;
    LocString message;
    float cooldownTime = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.ReadExactWord(
            "state", state,
            {{"raised", AlarmState::Raised}, {"cooling", AlarmState::Cooling}, {"none", AlarmState::None}});
        keys.Read("message", message);
        keys.Read("cooldowntime", cooldownTime);
    }

    void Do(const Context& context) const override
    {
        if (cSensoryManager* senses = context.simulation->GetSensoryManager())
        {
            senses->SetCooldownDuration(cooldownTime);
            senses->SetAlarmState(state);
            senses->SetAlarmMessage(message);
        }
        if (state == AlarmState::Raised && context.subject && context.subject->GetBrain())
            context.subject->GetBrain()->AlertGroup();
    }
};

struct LeaveSquadAction final : ManagerAction<&cSimulation::GetSquadManager>
{
    static constexpr sKeyDecl kKeys[] = {{"disband", KeyKind::Flag}};

    bool disband = false;

    void Load(ActionKeys& keys) override { keys.Read("disband", disband); }

    void DoTo(AI::SquadManager& squads, const Context& context) const override
    {
        AI::sSquad* squad = context.subject ? squads.FindSquad(context.subject->GetId()) : nullptr;
        if (squad && disband)
            squad->members.clear();
        else if (squad)
            squad->members.erase(context.subject->GetId());
    }
};

struct SpawnGuardsAction final : ComponentAction<&cGameItem::GetSpawner>
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cSpawnerComponent& spawner, const Context&) const override
    {
        if (spawner.AreAllChildrenDead())
            spawner.SpawnChildren();
    }
};

} // namespace

void RegisterAlarmActions(SimActionFactory& factory)
{
    factory.Add<ShareTargetAction>("sharetarget");
    factory.Add<FastShareTargetAction>("fastsharetarget");
    factory.Add<ShareInterestAction>("shareinterest");
    factory.Add<RaiseAlarmAction>("raisealarm");
    factory.Add<SetAlarmStateAction>("setalarmstate");
    factory.Add<LeaveSquadAction>("leavesquad");
    factory.Add<SpawnGuardsAction>("spawnguards");
}

} // namespace Sim
