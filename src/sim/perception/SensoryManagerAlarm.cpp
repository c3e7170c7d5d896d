#include "sim/ai/Brain.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthComponent.h"

namespace Sim
{
namespace
{

struct sGuardActivity
{
    bool engaged = false; ///< Someone has a target that he has not lost.
    bool busy = false;    ///< Someone has a target, lost or not, or an interest.
};

/// The scan ends at the first engaged guard, so busy ones after him do not count. He is busy himself, so that a
/// cooling alarm does not end under a guard who has just found his target again.
sGuardActivity ScanGuards(const cGameItemRegistry& registry)
{
    sGuardActivity activity;
    for (const AI::cBrain* brain : registry.GetBrains())
    {
        activity.busy = activity.busy || brain->HasFocus();
        activity.engaged = !brain->IsTargetLost();
        if (activity.engaged)
            break;
    }
    return activity;
}

} // namespace

void cSensoryManager::RaiseAlarm()
{
    if (alarmState == AlarmState::None)
    {
        ++raiseCount;
        for (StealthComponent* stealth : GetSimulation().GetRegistry().GetStealthComponents())
            stealth->NoteAlarmTriggered();
    }
    SetAlarmState(AlarmState::Raised);
}

void cSensoryManager::SetAlarmState(AlarmState state)
{
    if (state == alarmState)
        return;
    for (const StealthComponent* stealth : GetSimulation().GetRegistry().GetStealthComponents())
        stealth->GetItem().SendStateGraphEvent("onalarmstatechanged"_hash);
    alarmState = state;
    if (state == AlarmState::None)
        ClearAlarm();
}

void cSensoryManager::UpdateAlarm(float dt)
{
    if (alarmState == AlarmState::None)
        return;
    const sGuardActivity activity = ScanGuards(GetSimulation().GetRegistry());
    if (alarmState == AlarmState::Raised && !activity.engaged && cooldownDuration > 0.0f)
    {
        alarmState = AlarmState::Cooling;
        cooldownTimer = cooldownDuration;
    }
    if (alarmState != AlarmState::Cooling)
        return;
    cooldownTimer -= dt;
    if (cooldownTimer <= 0.0f || !activity.busy)
        ClearAlarm();
}

void cSensoryManager::ClearAlarm()
{
    cooldownTimer = 0.0f;
    alarmState = AlarmState::None;
    const cGameItemRegistry& registry = GetSimulation().GetRegistry();
    for (StealthComponent* stealth : registry.GetStealthComponents())
        stealth->NoteAlarmEnded();
    for (const AI::cBrain* brain : registry.GetBrains())
        if (brain->GetTarget())
            brain->GetItem().SendStateGraphEvent("onalarmend"_hash);
}

} // namespace Sim
