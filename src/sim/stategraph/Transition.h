#pragma once

#include "sim/stategraph/Condition.h"
#include "sim/stategraph/GraphLoader.h"
#include "sim/stategraph/TransitionResult.h"

#include <memory>
#include <vector>

namespace StateGraph
{

class cStateGraphInstanceState;

/// Decides, for one item at one moment, whether its graph moves on, and runs actions either way.
class cTransition
{
public:
    virtual ~cTransition() = default;

    /// True when the transition fires.
    virtual bool Evaluate(cStateGraphInstanceState& instance, const Sim::Context& context,
                          sTransitionResult& result) const = 0;
    virtual bool LoadFromLua(const LuaObject& table, sGraphLoader& loader);

    bool TestCondition(const Sim::Context& context) const { return Sim::EvaluateCondition(condition, context); }

protected:
    /// Runs the actions or the fail actions, and hands `fired` back.
    bool Conclude(bool fired, const Sim::Context& context) const;

    Sim::ConditionHandle condition;
    Sim::ActionList failActions;
    Sim::ActionList actions;
    Sim::ActionList conditionActions;
    sDebugInfo debugInfo;
};

using TransitionList = std::vector<std::unique_ptr<cTransition>>;

class cTransitionFactory
{
public:
    /// An empty transition of the table's "transitiontype"; null, after a log line, for an unknown one.
    static std::unique_ptr<cTransition> Create(const LuaObject& table);
};

/// Appends the transitions of a Lua list; nil is an empty list.
bool LoadTransitionList(TransitionList& transitions, const LuaObject& list, sGraphLoader& loader);

/// Evaluates the transitions in order until one fires.
bool EvaluateTransitionList(const TransitionList& transitions, cStateGraphInstanceState& instance,
                            const Sim::Context& context, sTransitionResult& result);

} // namespace StateGraph
