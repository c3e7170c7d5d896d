#pragma once

#include "sim/core/Context.h"
#include "sim/core/GameItemComponent.h"
#include "sim/stategraph/Condition.h"
#include "sim/stategraph/Heartbeat.h"
#include "sim/stategraph/TransitionResult.h"
#include "util/Matrix23.h"
#include "util/TagSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Animation
{
enum class PlayMode : std::uint32_t;
}

namespace StateGraph
{

class cStateGraph;
class cTransition;
struct cEventHandlerList;
struct cState;
struct sSubState;

/// Runs common actions, once, when a tag no longer holds.
struct sTagWatch
{
    bool operator==(const sTagWatch&) const = default;

    cHashedString tag;
    cHashedString actions;
};

/// Runs common actions, once, after a delay.
struct sDelayedAction
{
    float delay = 0.0f;
    float elapsed = 0.0f;
    cHashedString actions;
};

/// Runs one item's state graph. Events and tags make it the common language of the item's other components.
///
/// An item that no player controls sleeps between the moments that matter to its graph; the time that it sleeps is
/// pending, and is stepped in one piece when it wakes.
class cStateGraphInstanceState final : public Sim::cGameItemComponent
{
public:
    explicit cStateGraphInstanceState(Sim::cGameItem& item);

    /// Queues an event for the end of the tick.
    void PushEvent(cHashedString event);
    /// Handles an event at once; true when a handler took it.
    bool HandleEvent(cHashedString event);
    /// False, with nothing changed, for a state that the graph lacks.
    bool GoToState(sTransitionResult transition);
    bool GoToState(cHashedString destination) { return GoToState({currentState, destination}); }
    /// Makes the graph step in the next update.
    void Wake() { wakeTime = 0.0f; }

    bool HasTag(cHashedString tag) const;
    bool HasAnyTag(const cTagSet& tags) const;
    bool HasStateParam(cHashedString name) const;
    float GetStateParam(cHashedString name, float fallback = 0.0f) const;
    bool EvaluateCondition(const Sim::ConditionHandle& condition) const;

    /// Empty until the item is first sent to a state.
    cHashedString GetCurrentState() const { return currentState; }
    /// Seconds stepped since the state was entered.
    float GetStateTime() const { return stateTime; }
    /// The state time with the pending time: how far the animation has played.
    float GetTimeInState() const { return stateTime + pendingTime; }
    /// The same, but entering the current state again does not restart it.
    float GetTotalTime() const { return totalTime + pendingTime; }
    float GetStateDuration() const;
    cHashedString GetStateAnim() const;
    Animation::PlayMode GetStatePlaymode() const;

    /// The world transform of the `skip`th symbol of that name in the current frame. The empty name is the body.
    bool GetSymbolTransform(cHashedString symbol, std::uint32_t skip, std::uint8_t slot, Matrix23& transform) const;
    /// On failure gives the body's position.
    bool GetSymbolPosition(cHashedString symbol, std::uint32_t skip, std::uint8_t slot, Vect2& position) const;

    /// False when the graph has no common actions of that name.
    bool RunCommonActions(cHashedString name);
    void AddTagWatch(cHashedString tag, cHashedString commonActions);
    void AddDelayedAction(float delay, cHashedString commonActions);
    void AddHeartbeat(const sHeartbeat& heartbeat);
    void RemoveHeartbeats(cHashedString name);

    /// Each gives null for a name that the graph lacks.
    const cState* FindState(cHashedString name) const;
    const std::vector<std::unique_ptr<cTransition>>* FindCommonTransitions(cHashedString name) const;
    const cEventHandlerList* FindCommonEvents(cHashedString name) const;

    bool QueryBool(cHashedString key, cHashedString argument, bool& out) const override;
    bool GetValue(cHashedString key, sValue& out) const override;
    void Start() override { ForgetGraph(); }
    void OnAttributesReloaded() override { ForgetGraph(); }
    void Update(float dt) override;
    void PostUpdate() override;
    void SaveState(QuickSave::sItemSnapshot& record) const override;
    void RestoreState(const QuickSave::sItemSnapshot& record) override;
    const char* GetTypeName() const override { return "stategraph"; }

private:
    /// Where a symbol was in the world before a change of state that must not move it.
    struct sAnchor
    {
        cHashedString symbol;
        Vect2 position;
        bool facesRight;
    };

    struct sCachedSymbol
    {
        cHashedString symbol;
        std::uint32_t skip;
        std::uint8_t slot;
        Matrix23 transform;
    };

    const cStateGraph* Graph() const;
    /// Null without a current state; otherwise `state` is resolved as well.
    const sSubState* SubState() const { return subState ? subState : ResolveSubState(); }
    const sSubState* ResolveSubState() const;
    void ForgetGraph();

    void ProcessEvents();
    bool DispatchEvent(cHashedString event);
    void SendHeartbeats();
    void RebuildTags(const sSubState& current) const;
    bool HasConditionTag(const sSubState& current, cHashedString tag) const;

    void LeaveState();
    const sSubState& BeginState(const cState& next);
    sAnchor TakeAnchor() const;
    void ReturnToAnchor(const sAnchor& anchor);

    bool MustStepEveryTick() const;
    void Advance(float dt);
    void AdvanceHeldItems(float dt);
    bool StepUntilSettled(float dt);
    bool Step(float& dt);
    bool UpdateSubState(const sSubState& current, float dt, sTransitionResult& result);
    bool PassTimePoints(const sSubState& current, float until, sTransitionResult& result);
    void RunTagWatches();
    void RunDelayedActions(float dt);
    float GetLongestSleep() const;
    float GetTimeToNextWake() const;

    float wakeTime = 0.0f;
    float pendingTime = 0.0f;
    float stateTime = 0.0f;
    float totalTime = 0.0f;
    Sim::Context context;

    cHashedString graphId;
    cHashedString currentState;
    cHashedString restoreState;
    std::uint32_t subStateIndex = 0;
    std::uint32_t entryCount = 0; ///< Lets a step notice that an action has entered a state under it.
    mutable bool tagsValid = false;
    mutable const cStateGraph* graph = nullptr;
    mutable const cState* state = nullptr;
    mutable const sSubState* subState = nullptr;

    std::vector<sHeartbeat> heartbeats;
    std::vector<sTagWatch> tagWatches;
    std::vector<sDelayedAction> delayedActions;
    std::vector<cHashedString> eventQueue;
    mutable std::vector<sCachedSymbol> symbolCache;
    std::vector<cHashedString> workingEvents;
    mutable cTagSet activeTags;
};

} // namespace StateGraph
