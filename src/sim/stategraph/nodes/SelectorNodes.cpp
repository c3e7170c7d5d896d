#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "util/BinaryReader.h"
#include "util/LuaObject.h"

#include <string>
#include <vector>

namespace Sim
{
namespace
{

/// Data names these by number.
enum class Selector : std::uint32_t
{
    None = 0,
    Simulation = 1,
    Player = 2,
    ById = 3,
    ByOwnTag = 4,
    Grapplee = 5,
    ByTypeTag = 6,
    Holder = 7,
    Related = 8,
    Killer = 9,
    FullHitVictim = 10,
    LastVictim = 11,
    LastAttacker = 12,
    OnlyLinkedItem = 13,
    BrainTarget = 14,
    User = 15,
    Usable = 16,
    KillTarget = 17,
    RootOwner = 18,
    TaggedByProjectile = 19,
    Owner = 20,
    Last = Owner,
};

/// Chooses whom the nodes below a selector look at.
struct sValueSource
{
    void SetSelector(std::uint32_t number)
    {
        if (number <= std::uint32_t(Selector::Last))
            selector = Selector(number);
    }

    Context Derive(const Context& context) const
    {
        if (selector == Selector::Simulation)
            return {context.simulation, context.simulation, nullptr, context.origin};
        cGameItem* item = context.simulation ? FindItem(*context.simulation, context.subject) : nullptr;
        return {context.simulation, item, item, context.origin};
    }

    cGameItem* FindItem(const cSimulation& simulation, const cGameItem* subject) const;
    cGameItem* FindRelative(const cGameItem& subject) const;
    ItemId FindRelativeId(const cGameItem& subject) const;

    Selector selector = Selector::None;
    std::uint32_t guid = 0xFFFFFFFF; ///< An item's id, or a grapple slot.
    cHashedString tag;
    cHashedString link;
};

cGameItem* sValueSource::FindItem(const cSimulation& simulation, const cGameItem* subject) const
{
    switch (selector)
    {
    case Selector::Player:
        return simulation.GetPlayerItem();
    case Selector::ById:
        return simulation.FindGameItem(ItemId(guid));
    case Selector::ByOwnTag:
    case Selector::ByTypeTag:
        return simulation.GetRegistry().FindByTag(tag, selector == Selector::ByTypeTag);
    default:
        return subject ? FindRelative(*subject) : nullptr;
    }
}

cGameItem* sValueSource::FindRelative(const cGameItem& subject) const
{
    switch (selector)
    {
    case Selector::Grapplee:
        return subject.GetGrapple() ? subject.GetGrapple()->GetAttachedItem(guid) : nullptr;
    case Selector::Holder:
        return subject.GetHolder();
    case Selector::OnlyLinkedItem: {
        const std::vector<cGameItem*> others = FindLinkedItems(subject, link);
        return others.size() == 1 ? others.front() : nullptr;
    }
    case Selector::BrainTarget:
        return subject.GetBrain() ? subject.GetBrain()->GetTarget() : nullptr;
    case Selector::User:
        return subject.GetUsable() ? subject.GetUsable()->GetUserItem() : nullptr;
    case Selector::Usable:
        return subject.GetUsable() ? subject.GetUsable()->GetUsableItem() : nullptr;
    case Selector::KillTarget:
        return subject.GetStealth() ? subject.GetStealth()->GetKillTarget() : nullptr;
    default:
        return subject.GetSimulation().FindGameItem(FindRelativeId(subject));
    }
}

ItemId sValueSource::FindRelativeId(const cGameItem& subject) const
{
    const cCombatComponent* combat = subject.GetCombat();
    switch (selector)
    {
    case Selector::Related:
        return subject.State().relatedId;
    case Selector::Killer:
    case Selector::LastAttacker:
        return combat ? combat->GetLastAttackerId() : kNoItem;
    case Selector::FullHitVictim:
        return combat ? combat->GetLastFullHitVictimId() : kNoItem;
    case Selector::LastVictim:
        return combat ? combat->GetLastVictimId() : kNoItem;
    case Selector::RootOwner:
        return subject.State().rootOwnerId;
    case Selector::TaggedByProjectile:
        return subject.GetTargeting() ? subject.GetTargeting()->GetTagTarget(tag) : kNoItem;
    case Selector::Owner:
        return subject.State().parentId;
    default:
        return kNoItem;
    }
}

template <class T>
class ValSourceSelector_ParseNode final : public ParseNode<T>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"Selector", KeyKind::Number},
                                         {"GUID", KeyKind::Number},
                                         {"Tag", KeyKind::Name},
                                         {"link", KeyKind::Name},
                                         {"node", KeyKind::Condition, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        const std::uint32_t selector = table.GetOr("Selector", 0u);
        if (selector > std::uint32_t(Selector::Last))
            cLoadComplaints::NoteMisread(table, "Selector",
                                         "a number from 0 to " + std::to_string(std::uint32_t(Selector::Last)));
        source.SetSelector(selector);
        table.Get("GUID", source.guid);
        table.Get("Tag", source.tag);
        table.Get("link", source.link);
        child = LoadValueNode<T>(table.Table("node"));
        return RequireField(child != nullptr, "error loading ValSourceSelector_ParseNode - invalid node");
    }

    bool ReadBinary(BinaryReader& reader) override
    {
        source.SetSelector(reader.ReadU32());
        source.guid = reader.ReadU32();
        child = ReadValueNode<T>(reader);
        return child != nullptr;
    }

    T Evaluate(const Context& context) const override { return child->Evaluate(source.Derive(context)); }

private:
    sValueSource source;
    NodePtr<T> child;
};

/// Whether any other item of the subject's linked group meets a condition.
class FindInGroup_ParseNode final : public ParseNode<bool>
{
public:
    static constexpr sKeyDecl kKeys[] = {{"link", KeyKind::Name}, {"condition", KeyKind::Condition, KeyNeed::Required}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("link", link);
        condition = LoadConditionNode(table.Table("condition"));
        return RequireField(condition != nullptr, "error loading FindInGroup_ParseNode - invalid node");
    }

    bool Evaluate(const Context& context) const override
    {
        if (!context.subject)
            return false;
        for (cGameItem* member : FindLinkedItems(*context.subject, link))
            if (condition->Evaluate(Context::Of(*member)))
                return true;
        return false;
    }

private:
    cHashedString link;
    NodePtr<bool> condition;
};

} // namespace

void RegisterSelectorNodes(cNodeRegistries& nodes)
{
    nodes.Add<ValSourceSelector_ParseNode<int>>(28u);
    nodes.Add<ValSourceSelector_ParseNode<float>>(29u);
    nodes.Add<ValSourceSelector_ParseNode<bool>>(30u);
    nodes.Add<ValSourceSelector_ParseNode<Vect2>>(31u);
    nodes.Add<FindInGroup_ParseNode>("findingroup");
}

} // namespace Sim
