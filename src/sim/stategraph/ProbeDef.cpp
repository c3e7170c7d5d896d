#include "sim/stategraph/ProbeDef.h"

#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/AABB.h"
#include "util/LuaObject.h"

#include <cfloat>

namespace Sim
{
namespace
{

/// The space in which the box is given, as seen from the world. False when the probe's symbol is not showing.
bool FindProbeSpace(const sProbeDef& probe, const cGameItem& prober, Matrix23& space)
{
    using StateGraph::cStateGraphInstanceState;
    const cStateGraphInstanceState* graph = prober.GetStateGraph();
    if (!probe.symbol)
        space = prober.GetTransform();
    else if (!graph || !graph->GetSymbolTransform(probe.symbol, 0, Sim::sBoneRef::kAnySlot, space))
        return false;

    if (probe.rectilinear)
        space = Matrix23::FromAxes({prober.IsFacingRight() ? 1.0f : -1.0f, 0.0f}, {0.0f, 1.0f}, space.GetTranslation());
    return true;
}

/// Of a pair of options, each admits its own side; with neither set, both sides are admitted.
bool Admits(bool admitFirst, bool admitSecond, bool isFirst)
{
    return admitFirst == admitSecond || admitFirst == isFirst;
}

bool IsWantedKind(const sProbeDef& probe, const cGameItem& prober, const cGameItem& candidate)
{
    return Admits(probe.ownTeam, probe.otherTeam, candidate.State().team == prober.State().team) &&
           Admits(probe.props, probe.characters, candidate.IsProp()) &&
           (!probe.onlyHumans || candidate.IsPlayerControlled());
}

bool HasWantedFacing(const sProbeDef& probe, const cPhysicsComponent& prober, const cPhysicsComponent& candidate)
{
    const bool facesProber = candidate.IsFacingPoint(prober.GetPosition());
    if (facesProber ? probe.facingAway : probe.facingMe)
        return false;
    return !probe.mustBeFacingRoot || prober.IsFacingPoint(candidate.GetPosition());
}

bool IsWallBetween(const cPhysicsComponent& prober, const cPhysicsComponent& candidate)
{
    Physics::sSegmentHit hit;
    return prober.GetWorld().SegmentCast(prober.GetPosition(), candidate.GetPosition(), hit, Physics::kEdgeOneWay);
}

bool Passes(const sProbeDef& probe, const cGameItem& prober, cGameItem& candidate)
{
    const cPhysicsComponent& from = *prober.GetPhysics();
    const cPhysicsComponent& to = *candidate.GetPhysics();
    return IsWantedKind(probe, prober, candidate) && HasWantedFacing(probe, from, to) &&
           (probe.ignoreWalls || !IsWallBetween(from, to)) &&
           EvaluateCondition(probe.condition, Context::Of(candidate));
}

} // namespace

bool sProbeDef::Load(const LuaObject& table)
{
    table.Get("offset", offset);
    table.Get("size", size);
    table.Get("symbol", symbol);
    table.Get("delay", delay);
    table.Get("ownteam", ownTeam);
    table.Get("otherteam", otherTeam);
    table.Get("props", props);
    table.Get("characters", characters);
    table.Get("facingme", facingMe);
    table.Get("facingaway", facingAway);
    table.Get("onlyhumans", onlyHumans);
    table.Get("mustbefacingroot", mustBeFacingRoot);
    table.Get("ignorewalls", ignoreWalls);
    table.Get("rectilinear", rectilinear);
    table.Get("preferclosest", preferClosest);
    return LoadOptionalCondition(condition, table, "condition");
}

cGameItem* sProbeDef::FindItems(cGameItem& prober) const
{
    Matrix23 space;
    Matrix23 worldToSpace;
    if (!prober.GetPhysics() || !FindProbeSpace(*this, prober, space) || !space.Invert(worldToSpace))
        return nullptr;

    const AABB box = AABB::FromPoints(offset - size * 0.5f, offset + size * 0.5f);
    cGameItem* nearest = nullptr;
    float nearestDistanceSq = FLT_MAX;
    for (cGameItem* candidate : prober.GetSimulation().GetRegistry().GetActiveItems())
    {
        if (candidate == &prober || !candidate->IsActive() || !candidate->GetPhysics())
            continue;
        const Vect2 position = candidate->GetPhysics()->GetPosition();
        if (!box.Contains(worldToSpace.TransformPoint(position)) || !Passes(*this, prober, *candidate))
            continue;
        if (!preferClosest)
            return candidate;
        if (const float distanceSq = position.DistanceSq(prober.GetPosition()); distanceSq < nearestDistanceSq)
        {
            nearest = candidate;
            nearestDistanceSq = distanceSq;
        }
    }
    return nearest;
}

} // namespace Sim
