#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/ParamTable.h"
#include "sim/perception/OcclusionMode.h"
#include "sim/perception/SenseCone.h"
#include "sim/perception/SensoryManager.h"
#include "sim/scripting/actions/ActionKit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace Sim
{
namespace
{

using StimulusAction = ManagerAction<&cSimulation::GetSensoryManager>;

/// Both lists of keys, one after the other.
template <std::size_t First, std::size_t Second>
constexpr std::array<sKeyDecl, First + Second> Joined(const sKeyDecl (&first)[First], const sKeyDecl (&second)[Second])
{
    std::array<sKeyDecl, First + Second> keys{};
    std::ranges::copy(first, keys.begin());
    std::ranges::copy(second, keys.begin() + First);
    return keys;
}

struct cSensoryModelAction final : BrainAction
{
    enum class Operation : std::uint32_t
    {
        AddCone,
        RemoveCones,
        SetHearingRadius,
        SetHearingFromOtherKey,
        RebuildCones,
        BlindAndDeafen,
        Reset,
        ShowCones,
        HideCones,
        ScaleCones,
        None,
    };
    static constexpr cHashedString kOtherHearingKey{0xAD5DC77D};
    /// A level writes the other hearing key as this text, which has its hash.
    static constexpr const char* kOtherHearingText = "key_8goixjx";
    static_assert(cHashedString(kOtherHearingText) == kOtherHearingKey);

    /// Beside its own keys, those of the vision cone that it adds.
    static constexpr sKeyDecl kOwnKeys[] = {{"action", KeyKind::Number},
                                            {"hearingradius", KeyKind::Number},
                                            {kOtherHearingText, KeyKind::Number},
                                            {"visionratio", KeyKind::Number}};
    static constexpr auto kKeys = Joined(kOwnKeys, AI::kSenseConeKeys);

    Operation operation = Operation::None;
    cParamTable params;
    AI::sSenseCone newCone;

    void Load(ActionKeys& keys) override
    {
        keys.ReadUpTo("action", operation, Operation::ScaleCones);
        params.Load(keys.lua);
        if (operation == Operation::AddCone && !newCone.Load(keys.lua))
        {
            NoteMisspeltOneWays(keys);
            LogInfo(LogChannel::Game, "sensoryaction -- a cone without a valid \"oneways\" is left out");
            operation = Operation::None;
        }
    }

    /// A cone whose "oneways" is none of the words is named as a designer's mistake, and left out as one without it.
    static void NoteMisspeltOneWays(ActionKeys& keys)
    {
        using enum OcclusionMode;
        OcclusionMode given = Default;
        keys.ReadWord("oneways", given, {{"owner", Default}, {"ignore", Ignore}, {"oneway", OneWay}, {"block", Block}});
    }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        AI::sSenses& senses = brain.GetSenses();
        switch (operation)
        {
        case Operation::AddCone:
            senses.AddCone(newCone);
            break;
        case Operation::RemoveCones:
            senses.RemoveAllCones();
            break;
        case Operation::SetHearingRadius:
            senses.hearingRadius = params.Find("hearingradius"_hash).AsFloat();
            break;
        case Operation::SetHearingFromOtherKey:
            senses.hearingRadius = params.Find(kOtherHearingKey).AsFloat();
            break;
        case Operation::RebuildCones:
            brain.ApplyVisionCones();
            break;
        case Operation::BlindAndDeafen:
            senses.RemoveAllCones();
            senses.proximityRadius = senses.hearingRadius = 0.0f;
            break;
        case Operation::Reset:
            brain.ApplySenseRanges();
            break;
        case Operation::ShowCones:
        case Operation::HideCones:
            for (AI::sSenseCone& cone : senses.cones)
                cone.rendered = cone.isRendered && operation == Operation::ShowCones;
            break;
        case Operation::ScaleCones:
            senses.coneScale = params.Find("visionratio"_hash).AsFloat();
            brain.ApplyVisionCones();
            break;
        case Operation::None:
            break;
        }
    }
};

/// Whoever last hurt the item, or whoever threw the thing that did.
ItemId FindInstigator(const cGameItem& item)
{
    const ItemId attackerId = item.GetCombat() ? item.GetCombat()->GetLastAttackerId() : kNoItem;
    const cGameItem* attacker = item.GetSimulation().FindGameItem(attackerId);
    return attacker && attacker->State().rootOwnerId != 0 ? attacker->State().rootOwnerId : attackerId;
}

struct AddInterestSourceAction final : StimulusAction
{
    static constexpr sKeyDecl kKeys[] = {{"sense", KeyKind::Name},
                                         {"source", KeyKind::Name},
                                         {"offset", KeyKind::Point},
                                         {"priority", KeyKind::Number},
                                         {"radius", KeyKind::Number},
                                         {"maxdistance", KeyKind::Number},
                                         {"ttl", KeyKind::Number},
                                         {"canberediscovered", KeyKind::Flag},
                                         {"forgetlosttarget", KeyKind::Flag},
                                         {"followowner", KeyKind::Flag},
                                         {"symbol", KeyKind::Name},
                                         {"updateinterval", KeyKind::Number},
                                         {"condition", KeyKind::Condition},
                                         {"noduplicateradius", KeyKind::Number},
                                         {"removeduplicates", KeyKind::Flag}};

    static constexpr float kDefaultDetour = 1.5f;
    static constexpr float kSmallestRadius = 0.00001f;

    sInterestSource source;
    float noDuplicateRadius = 0.0f;
    bool removeDuplicates = false;

    void Load(ActionKeys& keys) override
    {
        source.sense = keys.lua.Has("sense") ? keys.lua.GetHash("sense") : source.sense;
        keys.Read("source", source.type);
        keys.Read("offset", source.offset);
        keys.Read("priority", source.priority);
        keys.Read("radius", source.radius);
        keys.Read("maxdistance", source.maxDistance);
        if (source.maxDistance == 0.0f)
            source.maxDistance = kDefaultDetour * source.radius;
        keys.Read("ttl", source.ttl);
        keys.Read("canberediscovered", source.canBeRediscovered);
        keys.Read("forgetlosttarget", source.forgetLostTarget);
        keys.Read("followowner", source.followOwner);
        keys.Read("symbol", source.symbol);
        keys.Read("updateinterval", source.updateInterval);
        if (const LuaObject condition = keys.lua.Table("condition"))
            source.condition = NewCondition(condition);
        keys.Read("noduplicateradius", noDuplicateRadius);
        keys.Read("removeduplicates", removeDuplicates);
    }

    void DoTo(cSensoryManager& stimuli, const Context& context) const override
    {
        const cGameItem* item = context.subject;
        if (!item || !item->GetPhysics())
            return;
        if (source.radius <= kSmallestRadius)
            LogInfo(LogChannel::AI, "AddInterestSourceAction interest (%u, %s, %s) has discovery radius of 0",
                    unsigned(item->GetId()), "UNK", "UNK");
        if (IsDuplicate(stimuli, item->GetId()))
            return;
        if (removeDuplicates)
            stimuli.ExpireInterestSources(item->GetId(), source.sense, source.type);

        sInterestSource placed = source;
        placed.position = item->GetPosition() + item->Forward(source.offset);
        placed.sourceItemId = item->GetId();
        placed.instigatorId = FindInstigator(*item);
        stimuli.AddInterestSource(std::move(placed));
    }

    bool IsDuplicate(const cSensoryManager& stimuli, ItemId itemId) const
    {
        if (noDuplicateRadius == 0.0f ||
            !stimuli.HasInterestSourceNear(itemId, noDuplicateRadius, source.sense, source.type))
            return false;
        LogInfo(LogChannel::AI,
                "AddInterestSourceAction found duplicates within %.2f, new interest ignored (%u, %s, %s)",
                noDuplicateRadius, unsigned(itemId), "UNK", "UNK");
        return true;
    }
};

struct MarkInterestSourcesInvestigatedAction final : StimulusAction
{
    static constexpr sKeyDecl kKeys[] = {{"source", KeyKind::Name}, {"sense", KeyKind::Name}, {"which", KeyKind::Word}};

    enum class Which
    {
        None,
        Current,
        Owned,
        All
    };

    cHashedString type;
    cHashedString sense;
    Which which = Which::None;

    void Load(ActionKeys& keys) override
    {
        keys.Read("source", type);
        keys.Read("sense", sense);
        keys.ReadWord("which", which, {{"current", Which::Current}, {"owned", Which::Owned}, {"all", Which::All}});
    }

    void DoTo(cSensoryManager& stimuli, const Context& context) const override
    {
        const AI::cBrain* brain = context.subject ? context.subject->GetBrain() : nullptr;
        if (which == Which::Current && brain && brain->GetCurrentInterest())
            stimuli.RemoveInterestSource(static_cast<std::uint32_t>(brain->GetCurrentInterest()->stimulusId));
        else if (which == Which::Owned && context.subject)
            stimuli.ExpireInterestSources(context.subject->GetId(), sense, type);
        else if (which == Which::All)
            stimuli.ExpireInterestSources(kNoItem, sense, type);
    }
};

} // namespace

void RegisterSenseActions(SimActionFactory& factory)
{
    factory.Add<cSensoryModelAction>("sensoryaction");
    factory.Add<AddInterestSourceAction>("addinterestsource");
    factory.Add<MarkInterestSourcesInvestigatedAction>("markinterestsourceinvestigated");
}

} // namespace Sim
