#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/perception/SensoryManager.h"
#include "sim/scripting/actions/ActionKit.h"

namespace Sim
{
namespace
{

struct AddInterestAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"sense", KeyKind::Name},
                                         {"source", KeyKind::Name},
                                         {"priority", KeyKind::Number},
                                         {"position", KeyKind::Point},
                                         {"positionisrelative", KeyKind::Flag},
                                         {"addtosquad", KeyKind::Flag}};

    AI::Interest interest;
    bool positionIsRelative = false;
    bool addToSquad = false;

    void Load(ActionKeys& keys) override
    {
        keys.Read("sense", interest.sense);
        keys.Read("source", interest.type);
        keys.Read("priority", interest.priority);
        keys.Read("position", interest.position);
        keys.Read("positionisrelative", positionIsRelative);
        keys.Read("addtosquad", addToSquad);
    }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        const cGameItem& item = brain.GetItem();
        AI::Interest placed = interest;
        if (positionIsRelative && item.GetPhysics())
            placed.position = item.GetPosition() + item.Forward(interest.position);

        AI::SquadManager* squads = item.GetSimulation().GetSquadManager();
        if (!addToSquad)
            brain.InsertInterest(placed);
        else if (const AI::sSquad* squad = squads ? squads->FindSquad(item.GetId()) : nullptr)
            squads->ShareInterestWithSquad(*squad, placed);
    }
};

struct SetInterestPriorityAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"priority", KeyKind::Number}};

    std::uint32_t priority = 0;

    void Load(ActionKeys& keys) override { keys.Read("priority", priority); }
    void DoTo(AI::cBrain& brain, const Context&) const override { brain.SetCurrentInterestPriority(priority); }
};

struct SetAlertLevelAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"level", KeyKind::Word}, {"force", KeyKind::Flag}};

    AI::AlertLevel level = AI::AlertLevel::Normal;
    bool force = false;

    void Load(ActionKeys& keys) override
    {
        // A misspelt level is named as a designer's mistake; the game plays it as normal, and logs that.
        using enum AI::AlertLevel;
        if (!keys.ReadWord(
                "level", level,
                {{"normal", Normal}, {"suspicious", Suspicious}, {"agitated", Agitated}, {"terrified", Terrified}}))
            level = AI::AlertLevelFromHash(keys.lua.GetHash("level"));
        keys.Read("force", force);
    }

    void DoTo(AI::cBrain& brain, const Context&) const override { brain.SetAlertLevel(level, force); }
};

struct InvestigationAction final : BrainAction
{
    static constexpr sKeyDecl kKeys[] = {{"type", KeyKind::Number}};

    enum class Operation : std::uint32_t
    {
        FinishInterest,
        FinishStimulus,
        ForgetTarget,
        MarkTargetLost,
    };

    Operation operation = Operation::FinishInterest;

    void Load(ActionKeys& keys) override { keys.ReadUpTo("type", operation, Operation::MarkTargetLost); }

    void DoTo(AI::cBrain& brain, const Context&) const override
    {
        cSensoryManager* stimuli = brain.GetSimulation().GetSensoryManager();
        switch (operation)
        {
        case Operation::FinishInterest:
            brain.MarkCurrentInterestInvestigated();
            break;
        case Operation::FinishStimulus:
            if (stimuli && brain.GetCurrentInterest())
                stimuli->RemoveInterestSource(static_cast<std::uint32_t>(brain.GetCurrentInterest()->stimulusId));
            break;
        case Operation::ForgetTarget:
            brain.LoseTarget();
            break;
        case Operation::MarkTargetLost:
            brain.MarkTargetLost();
            break;
        }
    }
};

} // namespace

void RegisterBrainActions(SimActionFactory& factory)
{
    factory.Add<AddInterestAction>("addinterest");
    factory.Add<SetInterestPriorityAction>("setinterestpriority");
    factory.Add<SetAlertLevelAction>("setalertlevel");
    factory.Add<InvestigationAction>("investigation");
}

} // namespace Sim
