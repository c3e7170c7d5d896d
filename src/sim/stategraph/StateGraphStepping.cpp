// How an instance moves through time.

#include "animation/Animation.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/ItemAnimation.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/stategraph/StateGraph.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Log.h"
#include "util/Units.h"

#include <algorithm>

namespace StateGraph
{
namespace
{

constexpr float kHalfTick = 0.5f * kTickSeconds;
constexpr float kLongestCharacterSleep = 4.0f * kTickSeconds;
constexpr float kLongestPropSleep = 8.0f * kTickSeconds;
constexpr float kDefaultDuration = 1.0f;
constexpr int kMaxStepsPerAdvance = 10;
constexpr std::uint32_t kAdvancedGrappleSlots = 2;

/// Truncates on purpose: graphs are tuned to one second lasting 59 ticks.
std::int64_t ToTicks(float seconds)
{
    constexpr float kBeyondAnyLevel = 1e12f;
    const float ticks = seconds / kTickSeconds;
    return std::int64_t(ticks < kBeyondAnyLevel ? std::max(ticks, -kBeyondAnyLevel) : kBeyondAnyLevel);
}

bool IsDue(const sHeartbeat& heartbeat, const cCounterSet& counters, std::uint32_t tickCount)
{
    const float offset = heartbeat.offsetCounter ? counters.Get(heartbeat.offsetCounter) : heartbeat.offsetSeconds;
    const float delay = heartbeat.delayCounter ? counters.Get(heartbeat.delayCounter) : heartbeat.delaySeconds;
    const std::int64_t beatTick = tickCount + ToTicks(offset);
    return delay > 0.0f && beatTick > 0 && beatTick % std::max<std::int64_t>(ToTicks(delay), 1) == 0;
}

/// Removes the records for which `isDone` holds. It may append records, which wait for the next walk.
template <class Record, class IsDone>
void WalkOnce(std::vector<Record>& records, IsDone isDone)
{
    std::size_t index = 0;
    for (std::size_t left = records.size(); left > 0; --left)
    {
        if (isDone(records[index]))
            records.erase(records.begin() + std::ptrdiff_t(index));
        else
            ++index;
    }
}

} // namespace

void cStateGraphInstanceState::Update(float dt)
{
    SendHeartbeats();
    if (GetItem().IsHeld())
        return;

    wakeTime -= dt;
    pendingTime += dt;
    if (wakeTime > kHalfTick && !MustStepEveryTick())
        return;
    wakeTime = 0.0f;
    Advance(pendingTime);
}

void cStateGraphInstanceState::SendHeartbeats()
{
    for (const sHeartbeat& heartbeat : heartbeats)
        if (IsDue(heartbeat, GetItem().State().counters, GetSimulation().GetTickCount()))
            PushEvent(heartbeat.event);
}

bool cStateGraphInstanceState::MustStepEveryTick() const
{
    const Sim::cGrappleComponent* grapple = GetItem().GetGrapple();
    return (grapple && grapple->HasGrapplee()) || GetItem().GetAttributes().hasCollisionRegions;
}

void cStateGraphInstanceState::Advance(float dt)
{
    symbolCache.clear();
    AdvanceHeldItems(dt);
    const bool settled = !GetItem().IsHeld() && StepUntilSettled(dt);
    pendingTime = 0.0f;
    wakeTime = settled ? GetTimeToNextWake() : 0.0f;
}

void cStateGraphInstanceState::AdvanceHeldItems(float dt)
{
    const Sim::cGrappleComponent* grapple = GetItem().GetGrapple();
    if (!grapple)
        return;
    for (std::uint32_t slot = 0; slot < kAdvancedGrappleSlots; ++slot)
        if (const Sim::cGameItem* held = grapple->GetAttachedItem(slot); held && held->GetStateGraph())
            held->GetStateGraph()->Advance(dt);
}

bool cStateGraphInstanceState::StepUntilSettled(float dt)
{
    for (int step = 0; step < kMaxStepsPerAdvance; ++step)
        if (!Step(dt))
            return true;
    Sim::ReportStateLoop(GetItem().GetSimulation());
    return false;
}

// True when a transition fired or a state was entered. Leaves in `dt` the time to carry into the next step.
bool cStateGraphInstanceState::Step(float& dt)
{
    totalTime += dt;
    const sSubState* current = SubState();
    if (!current)
        return false;

    const float duration = GetStateDuration();
    sTransitionResult result;
    bool fired = UpdateSubState(*current, dt, result);
    if (fired)
        dt = 0.0f;
    else if (duration - kHalfTick <= stateTime)
    {
        fired = EvaluateTransitionList(current->endTransitions, *this, context, result);
        dt = std::max(stateTime - duration, 0.0f);
    }

    if (fired && result.destination)
        GoToState(result);
    return fired;
}

// True when the step was cut short, which loses the rest of its time.
bool cStateGraphInstanceState::UpdateSubState(const sSubState& current, float dt, sTransitionResult& result)
{
    const std::uint32_t entry = entryCount;
    if (dt > 0.0f && GetItem().GetCurrentAnim())
        Animation::FireMetaActions(GetItem(), stateTime, stateTime + dt, context);
    if (entry != entryCount)
        return true;

    const bool fired = EvaluateTransitionList(current.transitions, *this, context, result);
    RunTagWatches();
    RunDelayedActions(dt);
    if (fired || entry != entryCount)
        return true;

    const float newTime = stateTime + dt;
    if (dt > 0.0f && !current.timePoints.empty() && PassTimePoints(current, newTime, result))
        return true;
    stateTime = newTime;
    return false;
}

bool cStateGraphInstanceState::PassTimePoints(const sSubState& current, float until, sTransitionResult& result)
{
    using Kind = sSubState::sDiscontinuity::Kind;
    const std::uint32_t entry = entryCount;
    const auto end = current.timePoints.end();
    for (auto point = current.FirstPointAfter(stateTime); point != end && point->time <= until; ++point)
    {
        stateTime = point->time;
        if (point->kind == Kind::TimeTagStart)
            activeTags.Add(point->tag);
        else if (point->kind == Kind::TimeTagEnd)
            activeTags.RemoveAll(point->tag);
        else
            point->action->Do(context);
        if (entry != entryCount)
            return true;

        const bool fired = EvaluateTransitionList(current.transitions, *this, context, result);
        RunTagWatches();
        if (fired || entry != entryCount)
            return true;
    }
    return false;
}

void cStateGraphInstanceState::RunTagWatches()
{
    WalkOnce(tagWatches, [this](sTagWatch watch) {
        if (HasTag(watch.tag))
            return false;
        RunCommonActions(watch.actions);
        return true;
    });
}

void cStateGraphInstanceState::RunDelayedActions(float dt)
{
    WalkOnce(delayedActions, [this, dt](sDelayedAction& delayed) {
        delayed.elapsed += dt;
        if (delayed.elapsed <= delayed.delay)
            return false;
        RunCommonActions(delayed.actions);
        return true;
    });
}

float cStateGraphInstanceState::GetStateDuration() const
{
    if (!SubState())
        return kDefaultDuration;
    if (subState->duration >= 0.0f)
        return subState->duration;
    const Animation::cAnimation* animation = GetItem().GetCurrentAnim();
    return animation ? animation->GetLabelDuration(subState->anim) : kDefaultDuration;
}

float cStateGraphInstanceState::GetLongestSleep() const
{
    const Sim::cGameItem& item = GetItem();
    if (item.IsPlayerControlled() || item.GetAttributes().stateGraph->updateEveryTick)
        return 0.0f;
    return item.IsCharacter() ? kLongestCharacterSleep : kLongestPropSleep;
}

float cStateGraphInstanceState::GetTimeToNextWake() const
{
    const float longest = GetLongestSleep();
    if (longest == 0.0f)
        return 0.0f;
    const float duration = GetStateDuration();
    if (duration <= stateTime)
        return longest;
    if (!SubState())
        return 0.0f;

    float next = duration;
    if (const auto point = subState->FirstPointAfter(stateTime); point != subState->timePoints.end())
        next = std::min(next, point->time);
    if (float action = 0.0f; GetItem().GetCurrentAnim() && Animation::FindNextMetaActionTime(GetItem(), action))
        next = std::min(next, std::max(action, stateTime));
    return std::min(next - stateTime, longest);
}

} // namespace StateGraph
