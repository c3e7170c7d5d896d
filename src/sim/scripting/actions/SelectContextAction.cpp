#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/scripting/StateNames.h"
#include "sim/scripting/actions/ActionKit.h"

#include <vector>

namespace Sim
{
namespace
{

/// Data names these by number, and not by the numbers of the conditions' selectors.
enum class Selector : std::uint32_t
{
    None = 0,
    Simulation = 1,
    IdInValue = 2,
    Tagged = 3,
    AllPlayers = 4,
    AllTagged = 5, ///< The same as `Tagged`.
    Related = 6,
    Parent = 7,
    Grapplee = 8,
    Holder = 9,
    Player = 10,
    LastAttacker = 11,
    FullHitVictim = 12,
    Blocker = 13,
    BlockedAttacker = 14,
    OtherPlayer = 15,
    LinkedGroup = 16,
    KillTarget = 17,
    Observers = 18,
    User = 19,
    Usable = 20,
    BrainTarget = 21,
};

using Items = std::vector<cGameItem*>;

/// Runs its actions once for each item that the selector picks, with that item as self and subject. Where the context
/// lacks what the selector would ask, they run once in the context as it is.
struct SelectContextAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"Selector", KeyKind::Number},
                                         {"Value", KeyKind::Name},
                                         {"slot", KeyKind::Number},
                                         {"Tag", KeyKind::Name},
                                         {"Actions", KeyKind::Actions}};

    Selector selector = Selector::None;
    cHashedString value;
    std::uint32_t slot = 0;
    cHashedString tag;
    ActionList actions;

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("Selector", selector, Selector::BrainTarget);
        keys.Read("Value", value);
        keys.Read("slot", slot);
        keys.Read("Tag", tag);
        const cSubjectTypeScope picked("");
        keys.Read("Actions", actions);
    }

    void Do(const Context& context) const override
    {
        if (selector == Selector::Simulation)
            return ExecuteActionList(actions, Context::Of(*context.simulation));
        if (!CanPick(context))
            return ExecuteActionList(actions, context);
        for (cGameItem* item : Pick(context))
            if (item)
                ExecuteActionList(actions, Context::Of(*item));
    }

    bool CanPick(const Context& context) const;
    /// May hold nulls.
    Items Pick(const Context& context) const;
    cGameItem* PickOne(const Context& context) const;
    ItemId PickId(const Context& context) const;
};

bool SelectContextAction::CanPick(const Context& context) const
{
    const cGameItem* subject = context.subject;
    switch (selector)
    {
    case Selector::IdInValue:
        return context.self != nullptr;
    case Selector::Related:
    case Selector::Parent:
        return subject != nullptr;
    case Selector::Grapplee:
    case Selector::Holder:
        return subject && subject->GetGrapple();
    case Selector::LastAttacker:
    case Selector::FullHitVictim:
    case Selector::Blocker:
    case Selector::BlockedAttacker:
        return subject && subject->GetCombat();
    case Selector::LinkedGroup:
        return subject && subject->FindLinkedGroup(value);
    case Selector::KillTarget:
    case Selector::Observers:
        return subject && subject->GetStealth();
    case Selector::User:
    case Selector::Usable:
        return subject && subject->GetUsable();
    case Selector::BrainTarget:
        return subject && subject->GetBrain();
    default:
        return true;
    }
}

Items SelectContextAction::Pick(const Context& context) const
{
    const cSimulation& simulation = *context.simulation;
    Items items;
    switch (selector)
    {
    case Selector::Tagged:
    case Selector::AllTagged:
        return simulation.GetRegistry().GetItemsWithTag(tag);
    case Selector::AllPlayers:
        for (std::size_t player = 0; player < simulation.GetPlayerCount(); ++player)
            items.push_back(simulation.GetPlayerItem(player));
        return items;
    case Selector::LinkedGroup:
        return FindLinkedItems(*context.subject, value);
    case Selector::Observers:
        for (const sStealthObserver& observer : context.subject->GetStealth()->GetObservers())
            items.push_back(simulation.FindGameItem(observer.id));
        return items;
    default:
        return {PickOne(context)};
    }
}

cGameItem* FindOtherPlayer(const cGameItem* player)
{
    if (!player || !player->IsPlayerControlled() || !player->GetSimulation().HasOtherPlayers())
        return nullptr;
    for (cGameItem* other : player->GetSimulation().GetRegistry().GetPlayerItems())
        if (other != player)
            return other;
    return nullptr;
}

cGameItem* SelectContextAction::PickOne(const Context& context) const
{
    const cGameItem* subject = context.subject;
    switch (selector)
    {
    case Selector::Grapplee:
        return subject->GetGrapple()->GetAttachedItem(slot);
    case Selector::Holder:
        return subject->GetHolder();
    case Selector::Player:
        return context.simulation->GetPlayerItem(slot);
    case Selector::OtherPlayer:
        return FindOtherPlayer(subject);
    case Selector::KillTarget:
        return subject->GetStealth()->GetKillTarget();
    case Selector::User:
        return subject->GetUsable()->GetUserItem();
    case Selector::Usable:
        return subject->GetUsable()->GetUsableItem();
    case Selector::BrainTarget:
        return subject->GetBrain()->GetTarget();
    default:
        return context.simulation->FindGameItem(PickId(context));
    }
}

ItemId SelectContextAction::PickId(const Context& context) const
{
    const cGameItem* subject = context.subject;
    switch (selector)
    {
    case Selector::IdInValue: {
        sValue id;
        return context.self->GetValue(value, id) && id.Is(ValueType::Unsigned) ? ItemId(id.AsUnsigned()) : kNoItem;
    }
    case Selector::Related:
        return subject->State().relatedId;
    case Selector::Parent:
        return subject->State().parentId;
    case Selector::LastAttacker:
        return subject->GetCombat()->GetLastAttackerId();
    case Selector::FullHitVictim:
        return subject->GetCombat()->GetLastFullHitVictimId();
    case Selector::Blocker:
        return subject->GetCombat()->GetBlockedById();
    case Selector::BlockedAttacker:
        return subject->GetCombat()->GetBlockedAttackerId();
    default:
        return kNoItem;
    }
}

} // namespace

void RegisterSelectContextAction(SimActionFactory& factory)
{
    factory.Add<SelectContextAction>("selectcontext");
}

} // namespace Sim
