#include "sim/stategraph/StateGraphInstanceState.h"

#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/stategraph/StateGraphManager.h"

#include <algorithm>

namespace StateGraph
{
namespace
{

using GraphNesting = Sim::NestingGuard<Sim::Nesting::RunningGraphs>;

constexpr cHashedString kTotalTimeKey{0x312F2D59};
constexpr std::size_t kMaxQueuedEvents = 20;
constexpr int kMaxEventPasses = 3;

} // namespace

cStateGraphInstanceState::cStateGraphInstanceState(Sim::cGameItem& item)
    : cGameItemComponent(item), context(Sim::Context::Of(item)), graphId(item.GetAttributes().stateGraph->stateFile)
{
}

const cStateGraph* cStateGraphInstanceState::Graph() const
{
    if (!graph)
        graph = cStateGraphManager::Instance().GetById(graphId);
    return graph;
}

const sSubState* cStateGraphInstanceState::ResolveSubState() const
{
    state = currentState ? FindState(currentState) : nullptr;
    if (state && subStateIndex < state->subStates.size())
        subState = &state->subStates[subStateIndex];
    return subState;
}

void cStateGraphInstanceState::ForgetGraph()
{
    graph = nullptr;
    state = nullptr;
    subState = nullptr;
}

const cState* cStateGraphInstanceState::FindState(cHashedString name) const
{
    return Graph() ? graph->FindState(name) : nullptr;
}

const TransitionList* cStateGraphInstanceState::FindCommonTransitions(cHashedString name) const
{
    return Graph() ? graph->FindCommonTransitions(name) : nullptr;
}

const cEventHandlerList* cStateGraphInstanceState::FindCommonEvents(cHashedString name) const
{
    return Graph() ? graph->FindCommonEvents(name) : nullptr;
}

bool cStateGraphInstanceState::RunCommonActions(cHashedString name)
{
    const GraphNesting nesting;
    const Sim::ActionList* actions = Graph() && !nesting.IsTooDeep() ? graph->FindCommonActions(name) : nullptr;
    if (actions)
        Sim::ExecuteActionList(*actions, context);
    return actions != nullptr;
}

bool cStateGraphInstanceState::EvaluateCondition(const Sim::ConditionHandle& condition) const
{
    return Sim::EvaluateCondition(condition, context);
}

void cStateGraphInstanceState::PushEvent(cHashedString event)
{
    if (!GetItem().IsActive() && Graph() && graph->IsInactiveEvent(event))
        return;
    GetSimulation().ObserveItemEvent(GetItem(), event);
    if (eventQueue.size() >= kMaxQueuedEvents)
        eventQueue.clear();
    eventQueue.push_back(event);
}

bool cStateGraphInstanceState::HandleEvent(cHashedString event)
{
    GetSimulation().ObserveItemEvent(GetItem(), event);
    return DispatchEvent(event);
}

bool cStateGraphInstanceState::DispatchEvent(cHashedString event)
{
    const GraphNesting nesting;
    if (nesting.IsTooDeep() || !Graph())
        return false;

    sTransitionResult result;
    const bool handled = (SubState() && state->events.Handle(event, *this, context, result)) ||
                         graph->GetDefaultEvents().Handle(event, *this, context, result);
    if (handled && result.destination)
        GoToState(result);
    return handled;
}

void cStateGraphInstanceState::ProcessEvents()
{
    for (int pass = 0; pass < kMaxEventPasses && !eventQueue.empty(); ++pass)
    {
        workingEvents.swap(eventQueue);
        for (const cHashedString event : workingEvents)
            DispatchEvent(event);
        workingEvents.clear();
    }
    eventQueue.clear();
}

void cStateGraphInstanceState::PostUpdate()
{
    ProcessEvents();
    if (Sim::cPhysicsComponent* physics = GetItem().GetPhysics())
        physics->UpdateAngle(physics->GetLastDt());
    GetItem().UpdateAimers();
    symbolCache.clear();
}

bool cStateGraphInstanceState::HasTag(cHashedString tag) const
{
    const sSubState* current = SubState();
    if (!current)
        return false;
    if (!tagsValid)
        RebuildTags(*current);
    return activeTags.Contains(tag) || (!current->conditionTags.empty() && HasConditionTag(*current, tag));
}

bool cStateGraphInstanceState::HasAnyTag(const cTagSet& tags) const
{
    return std::ranges::any_of(tags, [this](cHashedString tag) { return HasTag(tag); });
}

void cStateGraphInstanceState::RebuildTags(const sSubState& current) const
{
    activeTags = current.tags;
    for (const sTimeTag& timed : current.timeTags)
        if (timed.start <= stateTime && stateTime <= timed.end)
            activeTags.Add(timed.tag);
    tagsValid = true;
}

bool cStateGraphInstanceState::HasConditionTag(const sSubState& current, cHashedString tag) const
{
    const GraphNesting nesting;
    return std::ranges::any_of(current.conditionTags, [&](const sConditionTag& entry) {
        return entry.tag == tag && entry.start <= stateTime && (entry.end < 0.0f || stateTime <= entry.end) &&
               !nesting.IsTooDeep() && EvaluateCondition(entry.condition);
    });
}

bool cStateGraphInstanceState::HasStateParam(cHashedString name) const
{
    return SubState() && subState->params.contains(name);
}

float cStateGraphInstanceState::GetStateParam(cHashedString name, float fallback) const
{
    return HasStateParam(name) ? subState->params.at(name) : fallback;
}

cHashedString cStateGraphInstanceState::GetStateAnim() const
{
    return SubState() ? subState->anim : cHashedString();
}

Animation::PlayMode cStateGraphInstanceState::GetStatePlaymode() const
{
    return SubState() ? subState->playMode : Animation::PlayMode::Once;
}

void cStateGraphInstanceState::AddTagWatch(cHashedString tag, cHashedString commonActions)
{
    const sTagWatch watch{tag, commonActions};
    if (std::ranges::find(tagWatches, watch) == tagWatches.end())
        tagWatches.push_back(watch);
}

void cStateGraphInstanceState::AddDelayedAction(float delay, cHashedString commonActions)
{
    delayedActions.push_back({delay, 0.0f, commonActions});
}

void cStateGraphInstanceState::AddHeartbeat(const sHeartbeat& heartbeat)
{
    heartbeats.push_back(heartbeat);
}

void cStateGraphInstanceState::RemoveHeartbeats(cHashedString name)
{
    std::erase_if(heartbeats, [name](const sHeartbeat& heartbeat) { return heartbeat.name == name; });
}

bool cStateGraphInstanceState::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    if (key != "state"_hash)
        return false;
    out = HasTag(argument);
    return true;
}

bool cStateGraphInstanceState::GetValue(cHashedString key, sValue& out) const
{
    if (key == "timeinstate"_hash)
        out = sValue(GetTimeInState());
    else if (key == kTotalTimeKey)
        out = sValue(GetTotalTime());
    else
        return false;
    return true;
}

void cStateGraphInstanceState::SaveState(QuickSave::sItemSnapshot& record) const
{
    record.restoreState = restoreState ? restoreState : kIdleState;
    record.heartbeats = heartbeats;
}

void cStateGraphInstanceState::RestoreState(const QuickSave::sItemSnapshot& record)
{
    heartbeats = record.heartbeats;
    GoToState(record.restoreState ? record.restoreState : kIdleState);
    HandleEvent("onspawn"_hash);
}

} // namespace StateGraph
