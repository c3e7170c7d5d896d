#include "sim/core/LevelData.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/stategraph/GlobalConditions.h"

#include <string>
#include <vector>

namespace Sim
{
namespace
{

struct IfThenElseAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"globalcondition", KeyKind::Name},
                                         {"condition", KeyKind::Condition},
                                         {"ifactions", KeyKind::Actions},
                                         {"elseactions", KeyKind::Actions}};

    cHashedString globalCondition;
    ConditionHandle condition;
    ActionList ifActions;
    ActionList elseActions;

    void Load(ActionKeys& keys) override
    {
        // A global condition stands in place of a condition given beside it.
        const bool isGlobal = keys.Read("globalcondition", globalCondition);
        if (keys.Has("condition") && !isGlobal)
            keys.Read("condition", condition);
        keys.Read("ifactions", ifActions);
        keys.Read("elseactions", elseActions);
    }

    void Do(const Context& context) const override
    {
        ExecuteActionList(Holds(context) ? ifActions : elseActions, context);
    }

    bool Holds(const Context& context) const
    {
        if (globalCondition)
            return context.simulation->GetLevelData().globalConditions->Evaluate(globalCondition, context);
        return EvaluateCondition(condition, context);
    }
};

/// Runs the first of its elements whose condition holds.
struct ConditionBlockAction final : SimAction
{
    struct sElement
    {
        ConditionHandle condition;
        ActionList actions;
    };

    static constexpr sKeyDecl kElementKeys[] = {{"condition", KeyKind::Condition},
                                                {"actions", KeyKind::Actions, KeyNeed::Required}};
    static constexpr sKeyDecl kKeys[] = {{"elements", KeyKind::List, KeyNeed::Optional, kElementKeys}};

    std::vector<sElement> elements;

    void Load(ActionKeys& keys) override
    {
        if (const LuaObject elements = keys.lua["elements"]; elements.Has("condition") || elements.Has("actions"))
            cLoadComplaints::NoteMistake(keys.lua, "elements",
                                         "a list of elements { { condition = ..., actions = ... }, ... } holds the "
                                         "keys of one element: give the element braces of its own");
        for (const LuaObject& table : keys.lua["elements"].Array())
        {
            sElement& element = elements.emplace_back();
            ActionKeys elementKeys = keys.In(table);
            elementKeys.Read("condition", element.condition);
            if (!elementKeys.Read("actions", element.actions) && !keys.HasFailed())
                keys.Fail("ConditionBlockAction element has no action!");
            if (keys.HasFailed())
                return;
        }
    }

    void Do(const Context& context) const override
    {
        for (const sElement& element : elements)
            if (EvaluateCondition(element.condition, context))
                return ExecuteActionList(element.actions, context);
    }
};

/// Runs one of its actions, chosen by weight. The extra weight is that of running none.
struct RandomAction final : SimAction
{
    struct sChoice
    {
        float weight;
        std::unique_ptr<SimAction> action;
    };

    static constexpr sKeyDecl kChoiceKeys[] = {{"randomweight", KeyKind::Number},
                                               {"action", KeyKind::Action, KeyNeed::Required}};
    static constexpr sKeyDecl kKeys[] = {{"extraweight", KeyKind::Number},
                                         {"actions", KeyKind::List, KeyNeed::Optional, kChoiceKeys}};

    std::vector<sChoice> choices;
    float totalWeight = 0.0f;

    void Load(ActionKeys& keys) override
    {
        keys.Read("extraweight", totalWeight);
        const LuaObject list = keys.lua["actions"];
        int place = 0;
        for (const LuaObject& entry : list.Array())
        {
            ++place;
            if (!entry.IsTable())
            {
                cLoadComplaints::NoteMisread(list, std::to_string(place), "a choice { action = { Type = ... } }");
                continue;
            }
            const LuaObject table = entry.Table("action");
            if (!table)
                cLoadComplaints::NoteMisread(entry, "action", "an action { Type = ... }");
            if (std::unique_ptr<SimAction> action = table ? keys.level.LoadAction(table) : nullptr)
                totalWeight += choices.emplace_back(entry.GetOr("randomweight", 1.0f), std::move(action)).weight;
        }
    }

    void Do(const Context& context) const override
    {
        if (choices.empty())
            return;
        auto left = float(totalWeight * context.simulation->GetRandom().Next());
        for (const sChoice& choice : choices)
        {
            left -= choice.weight;
            if (left <= 0.0f)
                return choice.action->Do(context);
        }
    }
};

/// A named place at which to stop in a debugger.
struct cBreakpointAction final : SimAction
{
    static constexpr sKeyDecl kKeys[] = {{"name", KeyKind::Name}};

    std::string name;

    void Load(ActionKeys& keys) override { keys.Read("name", name); }
    void Do(const Context&) const override {}
};

} // namespace

void RegisterFlowActions(SimActionFactory& factory)
{
    factory.Add<IfThenElseAction>("ifthenelse");
    factory.Add<ConditionBlockAction>("conditionblock");
    factory.Add<RandomAction>("randomaction");
    factory.Add<cBreakpointAction>("bp");
}

} // namespace Sim
