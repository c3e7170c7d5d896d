#include "sim/ai/graph/BehaviourGraphInstanceState.h"

#include "sim/ai/behaviours/Behaviour.h"
#include "sim/ai/behaviours/BehaviourFactory.h"
#include "sim/ai/graph/BehaviourGraphManager.h"
#include "sim/core/GameItem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <utility>

namespace AI
{
namespace
{
/// Bounds the work of a graph whose transitions loop; what is left waits for the next update.
constexpr int kMaxTransitionsPerUpdate = 10;
} // namespace

cBehaviourGraphInstanceState::cBehaviourGraphInstanceState(Sim::cGameItem& item, cHashedString name)
    : owner(item), context(Sim::Context::Of(item))
{
    SetGraph(name);
}

cBehaviourGraphInstanceState::~cBehaviourGraphInstanceState() = default;

void cBehaviourGraphInstanceState::SetGraph(cHashedString name)
{
    graphName = name;
    graph = name ? cBehaviourGraphManager::Instance().GetById(name) : nullptr;
    state = nullptr;
    if (!graph)
    {
        behaviour = nullptr;
        return;
    }
    ChangeState(graph->defaultState);
    CreateBehaviours();
    behaviour = state ? FindBehaviour(state->behaviourType) : nullptr;
}

void cBehaviourGraphInstanceState::CreateBehaviours()
{
    behaviours.clear();
    for (const auto& [name, definition] : graph->states)
        behaviours.try_emplace(definition.behaviourType);

    for (auto& [type, object] : behaviours)
    {
        object = cBehaviourFactory::Create(type, owner);
        if (!object)
            LogInfo(LogChannel::Game, "Trying to create unregistered behaviour %s", "UNK");
    }
}

cBehaviour* cBehaviourGraphInstanceState::FindBehaviour(cHashedString type) const
{
    const auto found = behaviours.find(type);
    return found != behaviours.end() ? found->second.get() : nullptr;
}

void cBehaviourGraphInstanceState::Update(float dt)
{
    if (!state)
        return;

    firedLines.clear();
    HandleEvents();
    for (int pass = 0; pass < kMaxTransitionsPerUpdate; ++pass)
    {
        if (!TakeTransition(state->transitions))
            break;
    }

    behaviourTags.Clear();
    if (behaviour)
        behaviour->Update(state->params, behaviourTags);
    timeInState += dt;
}

/// Events that are queued meanwhile wait for the next update.
void cBehaviourGraphInstanceState::HandleEvents()
{
    lastEvents.swap(pendingEvents);
    pendingEvents.clear();
    for (const cHashedString event : lastEvents)
    {
        for (const cBehaviourEventHandlerSet* handlers : {&state->events, &graph->events})
        {
            const auto handler = handlers->find(event);
            if (handler != handlers->end() && TakeTransition(handler->second))
                break;
        }
    }
}

bool cBehaviourGraphInstanceState::TakeTransition(const cBehaviourTransitionSet& transitions)
{
    const cBehaviourTransition* fired = transitions.Evaluate(context);
    if (!fired)
        return false;
    firedLines.push_back(fired->lineNumber);
    if (fired->destination)
        ChangeState(fired->destination);
    return true;
}

void cBehaviourGraphInstanceState::ChangeState(cHashedString name)
{
    const cBehaviourGraphState* next = graph ? graph->FindState(name) : nullptr;
    if (!next)
        return;

    timeInState = 0.0f;
    state = next;
    cBehaviour* previous = std::exchange(behaviour, FindBehaviour(state->behaviourType));
    if (previous && previous != behaviour)
        previous->Begin();
    if (behaviour && behaviour != previous)
    {
        behaviour->Begin();
        behaviour->Start(state->params);
    }
    behaviourTags.Clear();
}

void cBehaviourGraphInstanceState::QueueEvent(cHashedString event)
{
    // Without a state nothing would ever empty the queue.
    if (state)
        pendingEvents.push_back(event);
}

void cBehaviourGraphInstanceState::ResetBehaviours()
{
    for (const auto& [type, object] : behaviours)
    {
        if (object)
            object->Begin();
    }
}

bool cBehaviourGraphInstanceState::HasTag(cHashedString tag) const
{
    return (state && state->tags.Contains(tag)) || behaviourTags.Contains(tag);
}

void cBehaviourGraphInstanceState::AppendDebugText(cStringBuilder& text) const
{
    if (!state)
        return;

    text.Append("|FF0000FFBGRAPH:|FFFFFFFF ").Append(graph->name).Append(" : UNK : ").AppendFloat(timeInState);
    text.Append("\n|FF0000FFBehaviour:|FFFFFFFF ");
    if (behaviour)
        behaviour->Describe(text);
    state->tags.Dump(text.Append("\ntags:").text, ' ');
    behaviourTags.Dump(text.Append("\n|FF0000FFBehaveTags:|FFFFFFFF").text, ' ');
    text.Append("\n|FF0000FFBEvents:|FFFFFFFF");
    for (std::size_t i = 0; i < lastEvents.size(); ++i)
        text.Append(" UNK");
    text.Append("\n|FF0000FFBTransitions:|FFFFFFFF");
    for (const std::uint32_t line : firedLines)
        text.Append("\n      [ ").Append("UNK:").AppendInt(static_cast<int>(line)).Append("]");
    text.Append("\n");
}
} // namespace AI
