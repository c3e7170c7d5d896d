#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/SimEvents.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

struct EnableQuickSaveAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"enablesave", KeyKind::Flag}};

    bool enable = false;

    void Load(ActionKeys& keys) override { keys.Read("enablesave", enable); }
    void Do(const Context& context) const override { context.simulation->State().canQuickSave = enable; }
};

struct UpdateActiveTagsAction final : SimAction
{
    enum class Operation
    {
        None = 0,
        Replace = 1,
        Add = 2,
        Remove = 3,
    };

    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Number}, {"tags", KeyKind::Names}};

    Operation operation = Operation::None;
    cTagSet tags;

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("action", operation, Operation::Remove);
        keys.Read("tags", tags);
    }

    void Do(const Context& context) const override
    {
        cGameItemRegistry& registry = context.simulation->GetRegistry();
        if (operation != Operation::None)
            registry.SetActiveTags(Update(registry.GetActiveTags()));
    }

    cTagSet Update(cTagSet active) const
    {
        if (operation == Operation::Replace)
            return tags;
        if (operation == Operation::Add)
            active.AddAll(tags);
        else
            for (const cHashedString tag : tags)
                active.RemoveAll(tag);
        return active;
    }
};

/// Hands the subject over to whoever hit it last.
struct cReParentAction final : CombatAction
{
    static constexpr sKeyDecl kKeys[] = {{"changeteam", KeyKind::Flag}, {"changegrandparent", KeyKind::Flag}};

    bool changeTeam = false;
    bool changeRootOwner = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("changeteam", changeTeam);
        keys.Read("changegrandparent", changeRootOwner);
    }

    void DoTo(cCombatComponent& combat, const Context& context) const override
    {
        const cGameItem* attacker = context.simulation->FindGameItem(combat.GetLastAttackerId());
        if (!attacker)
            return;
        sGameItemState& state = combat.GetItem().State();
        state.parentId = attacker->GetId();
        if (const ItemId root = attacker->State().rootOwnerId; changeRootOwner)
            state.rootOwnerId = root != kNoItem ? root : attacker->GetId();
        if (changeTeam)
            state.team = attacker->State().team;
    }
};

struct FreezeAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"freezetime", KeyKind::Number}};

    float seconds = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("freezetime", seconds); }
    void DoTo(cGameItem& subject, const Context&) const override { subject.Freeze(seconds); }
};

struct TimeStopAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"duration", KeyKind::Number}};

    float seconds = 0.0f;

    void Load(ActionKeys& keys) override { keys.Read("duration", seconds); }
    void Do(const Context& context) const override { context.simulation->State().timeStop = seconds; }
};

struct cSendSimEventAction final : SubjectAction
{
    static constexpr sKeyDecl kKeys[] = {{"event", KeyKind::Name}};

    cHashedString event;

    void Load(ActionKeys& keys) override { keys.Read("event", event); }

    void DoTo(cGameItem& subject, const Context& context) const override
    {
        cSimulation& simulation = *context.simulation;
        if (subject.GetPhysics())
            simulation.SendEvent(cGenericEvent(simulation, subject.GetId(), subject.GetPosition(), event));
    }
};

} // namespace

void RegisterBookkeepingActions(SimActionFactory& factory)
{
    factory.Add<EnableQuickSaveAction>("enablesave");
    factory.Add<UpdateActiveTagsAction>("updateactivetags");
    factory.Add<cReParentAction>("reparent");
    factory.Add<FreezeAction>("freeze");
    factory.Add<TimeStopAction>("stoptime");
    factory.Add<cSendSimEventAction>("sendsimevent");
}

} // namespace Sim
