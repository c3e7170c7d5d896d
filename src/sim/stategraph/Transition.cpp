#include "sim/stategraph/Transition.h"

#include "sim/core/Context.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/LuaObject.h"
#include "util/Random.h"

#include <boost/container/small_vector.hpp>
#include <string>
#include <utility>

namespace StateGraph
{
namespace
{

std::unique_ptr<cTransition> LoadTransition(const LuaObject& table, sGraphLoader& loader)
{
    const Sim::NestingGuard<Sim::Nesting::LoadingTransitions> nesting;
    if (nesting.IsTooDeep())
        return nullptr;
    std::unique_ptr<cTransition> transition = cTransitionFactory::Create(table);
    return transition && transition->LoadFromLua(table, loader) ? std::move(transition) : nullptr;
}

/// Fires without leaving the state.
class cNullTransition final : public cTransition
{
public:
    bool Evaluate(cStateGraphInstanceState&, const Sim::Context& context, sTransitionResult&) const override
    {
        return Conclude(TestCondition(context), context);
    }
};

class cSimpleTransition final : public cTransition
{
public:
    bool LoadFromLua(const LuaObject& table, sGraphLoader& loader) override
    {
        destination = table.GetHash("dest");
        if (destination)
            loader.destinations.insert(table.GetString("dest"));
        return cTransition::LoadFromLua(table, loader);
    }

    bool Evaluate(cStateGraphInstanceState& instance, const Sim::Context& context,
                  sTransitionResult& result) const override
    {
        const bool fired = TestCondition(context);
        if (fired)
            result = {instance.GetCurrentState(), destination};
        return Conclude(fired, context);
    }

private:
    cHashedString destination;
};

/// Guards a list of transitions with one condition.
class cCompoundTransition final : public cTransition
{
public:
    bool LoadFromLua(const LuaObject& table, sGraphLoader& loader) override
    {
        return LoadTransitionList(children, table.Table("transitions"), loader) &&
               cTransition::LoadFromLua(table, loader);
    }

    bool Evaluate(cStateGraphInstanceState& instance, const Sim::Context& context,
                  sTransitionResult& result) const override
    {
        if (!TestCondition(context))
            return Conclude(false, context);
        const bool fired = EvaluateTransitionList(children, instance, context, result);
        Sim::ExecuteActionList(conditionActions, context);
        return Conclude(fired, context);
    }

private:
    TransitionList children;
};

/// Draws one of the children whose conditions hold, by weight.
class cRandomTransition final : public cTransition
{
public:
    bool LoadFromLua(const LuaObject& table, sGraphLoader& loader) override
    {
        for (const LuaObject& entry : table.Table("transitions").Values())
        {
            if (!entry.IsTable())
                return FailLoad("expected table while parsing child transitions of random transition");
            children.push_back({entry.GetOr("weight", 1.0f), LoadTransition(entry, loader)});
            if (!children.back().transition)
                return false;
        }
        return cTransition::LoadFromLua(table, loader);
    }

    bool Evaluate(cStateGraphInstanceState& instance, const Sim::Context& context,
                  sTransitionResult& result) const override
    {
        const cTransition* chosen = TestCondition(context) ? Draw(context) : nullptr;
        return Conclude(chosen && chosen->Evaluate(instance, context, result), context);
    }

private:
    struct sChild
    {
        float weight;
        std::unique_ptr<cTransition> transition;
    };

    const cTransition* Draw(const Sim::Context& context) const
    {
        boost::container::small_vector<const sChild*, 16> candidates;
        float total = 0.0f;
        for (const sChild& child : children)
            if (child.transition->TestCondition(context))
            {
                candidates.push_back(&child);
                total += child.weight;
            }
        if (total <= 0.0f)
            return nullptr;

        float draw = Util::RandomRange(context.simulation->GetRandom(), 0.0f, total);
        for (const sChild* candidate : candidates)
        {
            draw -= candidate->weight;
            if (draw <= 0.0f)
                return candidate->transition.get();
        }
        return nullptr;
    }

    std::vector<sChild> children;
};

/// Stands for one of the graph's common sets. Of its own keys only the fail actions take part.
class cSharedTransition final : public cTransition
{
public:
    bool LoadFromLua(const LuaObject& table, sGraphLoader& loader) override
    {
        setName = table.GetHash("sharedset");
        return cTransition::LoadFromLua(table, loader);
    }

    bool Evaluate(cStateGraphInstanceState& instance, const Sim::Context& context,
                  sTransitionResult& result) const override
    {
        const Sim::NestingGuard<Sim::Nesting::RunningGraphs> nesting;
        if (nesting.IsTooDeep())
            return false;
        const TransitionList* set = instance.FindCommonTransitions(setName);
        return (set && EvaluateTransitionList(*set, instance, context, result)) || Conclude(false, context);
    }

private:
    cHashedString setName;
};

} // namespace

bool cTransition::LoadFromLua(const LuaObject& table, sGraphLoader& loader)
{
    debugInfo.Load(table);
    return Sim::LoadOptionalCondition(condition, table, "condition") &&
           loader.AppendActions(actions, table, "actions") && loader.AppendActions(failActions, table, "failactions") &&
           loader.AppendActions(conditionActions, table, "conditionactions");
}

bool cTransition::Conclude(bool fired, const Sim::Context& context) const
{
    if (const Sim::ActionList& list = fired ? actions : failActions; !list.empty())
        Sim::ExecuteActionList(list, context);
    return fired;
}

std::unique_ptr<cTransition> cTransitionFactory::Create(const LuaObject& table)
{
    const std::string type = table.GetString("transitiontype");
    if (type == "compound")
        return std::make_unique<cCompoundTransition>();
    if (type == "random")
        return std::make_unique<cRandomTransition>();
    if (type == "null")
        return std::make_unique<cNullTransition>();
    if (type == "simple")
        return std::make_unique<cSimpleTransition>();
    if (type == "shared")
        return std::make_unique<cSharedTransition>();
    FailLoad("unknown transition type: %s", type.c_str());
    return nullptr;
}

bool LoadTransitionList(TransitionList& transitions, const LuaObject& list, sGraphLoader& loader)
{
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            return FailLoad("expected table in transition set");
        std::unique_ptr<cTransition> transition = LoadTransition(entry, loader);
        if (!transition)
            return false;
        transitions.push_back(std::move(transition));
    }
    return true;
}

bool EvaluateTransitionList(const TransitionList& transitions, cStateGraphInstanceState& instance,
                            const Sim::Context& context, sTransitionResult& result)
{
    for (const std::unique_ptr<cTransition>& transition : transitions)
        if (transition->Evaluate(instance, context, result))
            return true;
    return false;
}

} // namespace StateGraph
