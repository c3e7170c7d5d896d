#pragma once

#include "sim/core/Context.h"
#include "util/HashedString.h"
#include "util/TagSet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class cStringBuilder;

namespace AI
{
class cBehaviour;
struct cBehaviourGraph;
struct cBehaviourGraphState;
struct cBehaviourTransitionSet;

/// One character's way through its behaviour graph: the current state, the events that wait for it, and one
/// behaviour object for each type that the graph uses.
class cBehaviourGraphInstanceState
{
public:
    cBehaviourGraphInstanceState(Sim::cGameItem& item, cHashedString name);
    ~cBehaviourGraphInstanceState();

    /// Enters the graph's default state with fresh behaviours, none of which is begun or started.
    void SetGraph(cHashedString name);

    /// Lets the events move the graph, then the transitions, then runs the behaviour it ended up with.
    void Update(float dt);

    /// Does nothing for a name that the graph lacks. States that share a behaviour type share its progress.
    void ChangeState(cHashedString name);

    void QueueEvent(cHashedString event);
    void ResetBehaviours();

    cHashedString GetGraphName() const { return graphName; }
    const cBehaviourGraph* GetGraph() const { return graph; }
    const cBehaviourGraphState* GetCurrentState() const { return state; }
    cBehaviour* GetCurrentBehaviour() const { return behaviour; }
    float GetTimeInState() const { return timeInState; }

    /// Looks among the state's own tags and those that the behaviour wrote.
    bool HasTag(cHashedString tag) const;
    cTagSet& GetBehaviourTags() { return behaviourTags; }

    void AppendDebugText(cStringBuilder& text) const;

private:
    void CreateBehaviours();
    cBehaviour* FindBehaviour(cHashedString type) const;
    void HandleEvents();
    bool TakeTransition(const cBehaviourTransitionSet& transitions);

    Sim::cGameItem& owner;
    Sim::Context context;
    cHashedString graphName;
    const cBehaviourGraph* graph = nullptr; ///< Kept loaded by the item's attributes.
    const cBehaviourGraphState* state = nullptr;
    cBehaviour* behaviour = nullptr;
    float timeInState = 0.0f;
    std::map<cHashedString, std::unique_ptr<cBehaviour>> behaviours;
    cTagSet behaviourTags;
    std::vector<cHashedString> pendingEvents;
    std::vector<cHashedString> lastEvents;
    std::vector<std::uint32_t> firedLines; ///< Of the transitions that the last update took.
};
} // namespace AI
