#include "sim/physics/PathFollowingController.h"

#include "sim/ai/GroupTimerManager.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Sim
{

void cPathFollowingController::Update(float dt, cGameItem& item)
{
    if (Math::IsNearZero(dt))
        return;
    AdvanceTime(dt, item.GetSimulation());
    if (loopType == LoopType::Hold && path.duration > 0.0f)
    {
        if (!path.position.IsEmpty())
            item.GetPhysics()->Body().velocity = {};
        return;
    }

    float aim = 0.0f;
    Vect2 position = item.GetPosition();
    EvaluateMotionPath(path, pathTime, aim, position);
    if (!path.position.IsEmpty())
        MoveItem(item, position);
    if (!path.aim.IsEmpty() && item.GetCombat() && !item.GetAimers().empty())
        AimItem(item, aim);
    if (!path.events.empty())
        RaiseEvent(item, dt);
}

void cPathFollowingController::AdvanceTime(float dt, const cSimulation& simulation)
{
    if (path.groupTimeline)
    {
        GroupTimerManager* timers = simulation.GetGroupTimerManager();
        time = timers ? timers->GetTimer(path.groupTimeline).elapsed : 0.0f;
    }
    else if (!path.hasLocalTimeline)
    {
        time = simulation.GetTime().Seconds();
    }

    const float duration = path.duration;
    if (!(duration > 0.0f) || loopType < LoopType::Once || loopType > LoopType::Loop)
        return;
    time += dt;
    if (loopType == LoopType::Once)
    {
        pathTime = std::min(time, duration);
    }
    else if (loopType == LoopType::Loop)
    {
        pathTime = std::fmod(time, duration);
    }
    else
    {
        const float roundTrip = std::fmod(time, 2.0f * duration);
        pathTime = roundTrip <= duration ? roundTrip : 2.0f * duration - roundTrip;
    }
}

void cPathFollowingController::MoveItem(cGameItem& item, Vect2 position)
{
    if (std::exchange(positionOutside, path.positionOutside) != path.positionOutside)
        item.SendStateGraphEvent(positionOutside ? "positionpathend"_hash : "positionpathbegin"_hash);
    item.GetPhysics()->SetPosition(position, false);
    item.GetPhysics()->Body().velocity = {};
}

void cPathFollowingController::AimItem(cGameItem& item, float aim)
{
    if (std::exchange(aimOutside, path.aimOutside) != path.aimOutside)
        item.SendStateGraphEvent(aimOutside ? "aimpathend"_hash : "aimpathbegin"_hash);
    item.GetCombat()->SetFixedAimAngle(aim);
}

void cPathFollowingController::RaiseEvent(cGameItem& item, float dt)
{
    // An event is found on several ticks running, and raised only on the first.
    const cHashedString found = FindMotionPathEvent(path.events, pathTime - path.startDelay, dt);
    eventOfThisTick = std::exchange(path.lastEvent, found) != found ? found : cHashedString{};
    if (eventOfThisTick)
        item.SendStateGraphEvent(eventOfThisTick);
}

void cPathFollowingController::SetLoopType(LoopType loop, bool reversed)
{
    loopType = loop;
    if (reversed && loop == LoopType::BackAndForth && path.duration > 0.0f)
        time += 2.0f * (path.duration - std::fmod(time, path.duration));
}

float cPathFollowingController::GetPathAimAngle() const
{
    return Math::WrapAngle(path.aim.ValueAt(pathTime));
}

} // namespace Sim
