#pragma once

#include "sim/core/ParamTable.h"
#include "sim/stategraph/Condition.h"
#include "util/HashedString.h"
#include "util/TagSet.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class LuaObject;

namespace AI
{
struct cBehaviourTransition
{
    cHashedString destination;
    Sim::ConditionHandle condition;
    cHashedString fileName; ///< Where it was written, for the debug text.
    std::uint32_t lineNumber = 0;
};

struct cBehaviourTransitionSet
{
    /// The first transition whose condition holds, or null.
    const cBehaviourTransition* Evaluate(const Sim::Context& context) const;

    std::vector<cBehaviourTransition> transitions;
};

/// The transitions that each event may cause.
using cBehaviourEventHandlerSet = std::map<cHashedString, cBehaviourTransitionSet>;

struct cBehaviourGraphState
{
    cHashedString name;
    cHashedString behaviourType = "nullbehaviour"_hash;
    cTagSet tags;
    cParamTable params;
    float priority = 0.0f;
    float protectionNeeded = 0.0f;
    float protectionGiven = 0.0f;
    cBehaviourTransitionSet transitions;
    cBehaviourEventHandlerSet events;
};

/// Which behaviour a character runs when: states, and the events and conditions that lead between them.
/// Shared, and never changed once loaded.
struct cBehaviourGraph
{
    /// Reads the table "BehaviourGraph" of a file's globals.
    bool LoadFromLua(const LuaObject& file);

    const cBehaviourGraphState* FindState(cHashedString stateName) const;

    std::string name;
    cHashedString defaultState;
    std::map<cHashedString, cBehaviourGraphState> states;
    cBehaviourEventHandlerSet events; ///< Tried when the current state does not take an event.
};
} // namespace AI
