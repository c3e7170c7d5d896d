#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/SimEvents.h"
#include "sim/output/GameEvents.h"
#include "sim/scripting/Objective.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

struct cScoreAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {
        {"add", KeyKind::Number}, {"reason", KeyKind::Text}, {"ischain", KeyKind::Flag}};

    std::int32_t points = 0;
    LocString reason;
    bool isChain = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("add", points);
        keys.Read("reason", reason);
        keys.Read("ischain", isChain);
    }

    void Do(const Context& context) const override
    {
        context.simulation->AddScore(points, context.subject ? PlaceAbove(*context.subject) : Vect2{}, reason,
                                     !isChain);
    }

    static Vect2 PlaceAbove(const cGameItem& item)
    {
        const std::optional<sHudAttributes>& hud = item.GetAttributes().hud;
        return item.GetPosition() + (hud ? hud->healthOffset : Vect2{});
    }
};

struct cTrackedAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"id", KeyKind::Name}, {"set", KeyKind::Name}};

    cHashedString id;
    cHashedString set;

    void Load(ActionKeys& keys) override
    {
        keys.Read("id", id);
        if (!keys.Read("set", set))
            set = kStatsSet;
    }

    void Do(const Context& context) const override
    {
        cSimulation& simulation = *context.simulation;
        if (const cGameItem* player = simulation.GetPlayerItem())
            simulation.SendEvent(cProgressEvent(simulation, player->GetId(), set, id, player->State().playerNumber));
    }
};

struct cIncrementProfileCounterAction final : SubjectAction
{
    enum class Target
    {
        Subject = 0,
        Killer = 1,
        Nobody = 2,
    };

    static constexpr sKeyDecl kKeys[] = {{"counter", KeyKind::Name}, {"target", KeyKind::Number}};

    cHashedString counter;
    Target target = Target::Nobody;

    void Load(ActionKeys& keys) override
    {
        keys.Read("counter", counter);
        keys.ReadUpTo("target", target, Target::Nobody);
    }

    void DoTo(cGameItem& subject, const Context& context) const override
    {
        const cGameItem* player = FindTarget(subject);
        if (!player || player->State().playerNumber == kNoPlayer)
            return;
        cIncrementProfileCounterEvent event;
        event.itemId = player->GetId();
        event.counter = counter;
        event.playerNumber = player->State().playerNumber;
        context.simulation->SendExternalEvent(event);
    }

    const cGameItem* FindTarget(const cGameItem& subject) const
    {
        if (target == Target::Killer && subject.GetCombat())
            return subject.GetSimulation().FindGameItem(subject.GetCombat()->GetLastAttackerId());
        return target == Target::Subject ? &subject : nullptr;
    }
};

struct cTelemetryPositionAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"id", KeyKind::Name}, {"data", KeyKind::Name}};

    std::string name;
    std::string category;

    void Load(ActionKeys& keys) override
    {
        keys.Read("id", name);
        keys.Read("data", category);
    }

    void DoTo(cGameItem& subject, const Context& context) const override
    {
        if (!subject.GetPhysics())
        {
            LogInfo(LogChannel::Game, "%s does not have a physics component", subject.GetAttributes().name.c_str());
            return;
        }
        cTelemetryPositionEvent event;
        event.position = subject.GetPosition();
        event.name = name;
        event.category = category;
        event.itemId = subject.GetId();
        context.simulation->SendExternalEvent(event);
    }
};

/// Notes for the level's tally how the player has left a guard.
struct EncounteredAction final : SubjectAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(cGameItem& guard, const Context& context) const override
    {
        const sGameItemAttributes& type = guard.GetAttributes();
        const bool untallied = guard.State().tags.Contains(kUntalliedTag) || type.tags.Contains(kUntalliedTag);
        if (type.tags.Contains(kGuardTag) && !untallied)
            RecordGuardEncounter(context.simulation->State().record, guard.GetId(), type.name, StateOf(guard));
    }

    static EncounterState StateOf(const cGameItem& guard)
    {
        if (guard.IsDead())
            return guard.State().tags.Contains("nokilltally"_hash) ? EncounterState::DeadUncounted
                                                                   : EncounterState::Dead;
        const AI::cBrain* brain = guard.GetBrain();
        if (brain && brain->GetTarget())
            return EncounterState::Engaged;
        const bool alerted = brain && brain->GetAlertLevel() >= AI::AlertLevel::Suspicious;
        return alerted ? EncounterState::Alerted : EncounterState::Unaware;
    }
};

} // namespace

void RegisterScoreActions(SimActionFactory& factory)
{
    factory.Add<cScoreAction>("scoreaction");
    factory.Add<cTrackedAction>("trackedaction");
    factory.Add<cIncrementProfileCounterAction>("incrementprofilecounteraction");
    factory.Add<cTelemetryPositionAction>("telemetryposaction");
    factory.Add<EncounteredAction>("encountered");
}

} // namespace Sim
