#pragma once

#include "animation/AnimParams.h"
#include "sim/stategraph/Transition.h"
#include "util/TagSet.h"

#include <map>
#include <string>
#include <vector>

namespace StateGraph
{

/// A tag that holds between two state times.
struct sTimeTag
{
    cHashedString tag;
    float start = 0.0f;
    float end = 0.0f;
};

/// A tag that holds between two state times while a condition does.
struct sConditionTag
{
    cHashedString tag;
    float start = 0.0f;
    float end = -1.0f; ///< Negative for no end.
    Sim::ConditionHandle condition;
};

/// One animation phase of a state.
struct sSubState
{
    /// A state time at which something happens.
    struct sDiscontinuity
    {
        enum class Kind
        {
            TimeTagStart,
            TimeTagEnd,
            TimeAction,
        };

        float time = 0.0f;
        Kind kind = Kind::TimeAction;
        cHashedString tag;
        const Sim::SimAction* action = nullptr;
    };
    using TimePoints = std::vector<sDiscontinuity>;

    /// Adds the keys that a state can share among its substates; it may be called for more than one table.
    bool LoadFromLua(const LuaObject& table, const std::string& stateName, sGraphLoader& loader);

    /// The first time point that a step from `time` has still to pass.
    TimePoints::const_iterator FirstPointAfter(float time) const;

    TransitionList transitions;
    TimePoints timePoints;  ///< By time; among equal times, the last added comes first.
    float duration = -1.0f; ///< Negative for the length of the animation.
    cHashedString anim;
    Animation::PlayMode playMode = Animation::PlayMode::Once;
    TransitionList endTransitions;
    TransitionList startTransitions;
    Sim::ConditionHandle condition; ///< Selects the substate on entry.
    cTagSet tags;
    std::vector<sTimeTag> timeTags; ///< By start.
    std::vector<sConditionTag> conditionTags;
    std::map<cHashedString, float> params;
    Sim::ActionList onEnter;
    Sim::ActionList onNewEnter;
    Sim::ActionList onExit;
    Sim::ActionList timedActions; ///< Owns what the time points run.
};

/// Reads all the keys of a substate's own table.
bool LoadSubState(sSubState& subState, const LuaObject& table, const std::string& stateName, sGraphLoader& loader);

} // namespace StateGraph
