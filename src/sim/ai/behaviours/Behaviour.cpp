#include "sim/ai/behaviours/Behaviour.h"

#include "sim/ai/Brain.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/ParamTable.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Math.h"
#include "util/Random.h"
#include "util/StringUtil.h"
#include "util/Units.h"

#include <algorithm>
#include <cmath>

namespace AI
{
namespace
{
constexpr float kAimTolerance = Math::kDegree;

float MirrorAngle(float angle)
{
    const float turn = std::fmod(angle, 2.0f * Math::kPi);
    return (turn >= 0.0f ? Math::kPi : -Math::kPi) - turn;
}
} // namespace

void cBehaviour::Describe(cStringBuilder& text) const
{
    text.Append(GetName())
        .Append(" - ")
        .Append(thoughts)
        .Append(" - Time: ")
        .AppendFloat(timeInBehaviour)
        .Append(" - ");
    if (ledgeDistance > 0.0f)
        text.Append(" (").AppendFloat(ledgeDistance).Append(") - ");
}

void cBehaviour::Begin()
{
    lastUpdate = {};
    timeInBehaviour = 0.0f;
    approachTarget = {};
    ledgeDistance = 0.0f;
    Reset();
}

void cBehaviour::Update(const cParamTable& params, cTagSet& tags)
{
    thoughts = "no thoughts";
    const Sim::sSimTime now = Simulation().GetTime();
    const float dt = lastUpdate.ticks == 0 ? kTickSeconds : Sim::sSimTime::DeltaSeconds(now, lastUpdate);
    lastUpdate = now;
    timeInBehaviour += dt;
    DoUpdate(dt, params, tags);
}

void cBehaviour::AimAt(float dt, const cParamTable& params, cTagSet& tags, Vect2 target)
{
    Sim::cCombatComponent* combat = Item().GetCombat();
    moveStatus = MoveStatus::Idle;
    if (!combat)
        return;

    const Vect2 origin = combat->GetAimOrigin();
    if (Physics::sSegmentHit hit; World().SegmentCast(origin, target, hit, Physics::kEdgeOneWay) && hit.fraction < 1.0f)
        tags.Add(Tag::kNoPath);

    moveStatus = MoveStatus::Moving;
    const float current = combat->GetAimAngle();
    const float error = Math::WrapAngle((target - origin).Angle() - current);
    if (!Faces(target))
    {
        tags.Add(Tag::kTurn);
        combat->LockAim();
    }
    else if (StateHas("turning"_hash) && !Faces(combat->GetAimPoint()))
    {
        combat->SetFixedAimAngle(MirrorAngle(current));
        combat->LockAim();
    }
    else if (std::abs(error) < kAimTolerance)
        moveStatus = MoveStatus::Arrived;
    else // Only counter-clockwise turns are limited; levels are tuned to that.
        combat->SetFixedAimAngle(current + std::min(error, params.Find("aimspeed"_hash).AsFloat()) * dt);
}

std::optional<Physics::sSurfacePoint> cBehaviour::PickRandomPointNear(float radius)
{
    const cPathfinder* pathfinder = Simulation().GetPathfinder();
    const sLinkedPoint* nearest = pathfinder ? pathfinder->FindNearestLinkedPoint(radius, Position()) : nullptr;
    if (!nearest || nearest->others.empty())
        return std::nullopt;

    const Vect2 point = nearest->others[Util::RandomIndex(Simulation().GetRandom(), nearest->others.size())];
    return Physics::sSurfacePoint{point, Brain().GetPathFollower().FindNearestNavigableEdge(point, radius)};
}
} // namespace AI
