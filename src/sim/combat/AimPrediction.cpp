#include "sim/combat/AimPrediction.h"

#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/MovementNames.h"
#include "sim/physics/Geo.h"
#include "sim/physics/Trajectory.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "util/Math.h"
#include "util/Units.h"

#include <cfloat>
#include <utility>

namespace Sim
{
using namespace Combat;

namespace
{

constexpr float kSnapSearchRadius = 2000.0f;
constexpr float kPointerSnapRadius = 65.0f;
/// Swing points are drawn hanging below their position, so that is where the player points.
constexpr Vect2 kSwingPointPointerOffset{0.0f, 30.0f};
/// A swing point sits on geometry: a line that stops this near it has got there.
constexpr float kSwingPointReachSq = 163.84f;
constexpr float kArcSeconds = 1.0f;
constexpr std::size_t kArcStepsPerPoint = 6;

enum class Bearing
{
    Ahead,
    Aside,
    Behind
};

/// `ahead` is the cosine of the angle from the way the thrower faces.
Bearing GetBearing(float ahead)
{
    return ahead > 0.5f ? Bearing::Ahead : ahead < -0.5f ? Bearing::Behind : Bearing::Aside;
}

/// Lower is better.
std::pair<Bearing, float> RankByDirection(float ahead, float distanceSq)
{
    const Bearing bearing = GetBearing(ahead);
    return {bearing, bearing == Bearing::Aside ? -ahead : (1.0f - 0.75f * ahead) * distanceSq};
}

/// The player turns away from one side by pointing at the other, or by pushing the stick.
std::optional<Bearing> GetUnwantedBearing(const cGameItem& thrower)
{
    const cCharacterControlValues* controls = thrower.GetControls();
    if (controls && controls->IsPointerValid())
        return thrower.IsFacing(controls->GetPointerPosition()) ? Bearing::Behind : Bearing::Ahead;
    if (controls && controls->GetStick(Stick::Left).level > 1)
        return Bearing::Behind;
    return std::nullopt;
}

} // namespace

cAimPrediction::cAimPrediction(const TargetingComponent& component, const sProjectileEntry& projectile,
                               sAimState& result)
    : targeting(component), thrower(component.GetItem()), simulation(component.GetSimulation()),
      attributes(component.GetTargetingAttributes()), entry(projectile), state(result)
{
}

void cAimPrediction::Orient(float angle)
{
    const Vect2 position = thrower.GetPosition();
    Vect2 origin = position + (targeting.IsAiming() ? targeting.GetInputAimVector() : targeting.GetAimVector());
    if (const auto wall = Cast(simulation, position, origin, Physics::kEdgeOneWay))
        origin = wall->point + wall->normal;

    Vect2 direction = Vect2::FromAngle(angle);
    if (state.pointerTarget)
        direction = *state.pointerTarget - origin;
    else if (!thrower.IsFacingRight())
        direction.x = -direction.x;
    state.transform = Matrix23::Place(origin, direction.Angle() - 0.5f * Math::kPi);
}

LineSegment cAimPrediction::GetAimLine() const
{
    return {state.transform.GetTranslation(), state.transform.TransformPoint({0.0f, entry.aimDistance})};
}

sAimTargets cAimPrediction::ComputeLineAim()
{
    const LineSegment line = GetAimLine();
    const Physics::EdgeFlags filter = GetLineFilter(line.start);
    const std::optional<sPick> item = entry.canTagItems ? FindSnapItem(line, filter) : std::nullopt;
    const std::optional<sPick> swingPoint = entry.canTagSwingPoints ? FindSnapSwingPoint(line, filter) : std::nullopt;

    if (swingPoint && (!item || line.start.Distance(swingPoint->point) < line.start.Distance(item->point)))
    {
        EndLine(line, swingPoint, filter);
        return {.swingPointId = swingPoint->id};
    }
    EndLine(line, item, filter);
    return {.itemId = item ? item->id : kNoItem};
}

Physics::EdgeFlags cAimPrediction::GetLineFilter(Vect2 start) const
{
    // Whoever peeks has a vent between the eye and the hand.
    const bool passesVents =
        !entry.mustPeek ||
        (thrower.GetFogOfWar() && Cast(simulation, GetViewPointOr(thrower, start), start, Physics::kNoFilter));
    return Physics::MakeFilter(entry.ignoresOneWays, passesVents);
}

bool cAimPrediction::IsNearLine(const LineSegment& line, Vect2 point, float minDistance) const
{
    const float snap = targeting.IsAiming() ? attributes.aimingSnapDistance : attributes.autoAimSnapDistance;
    const float distanceSq = thrower.GetPosition().DistanceSq(point);
    return distanceSq >= minDistance * minDistance && distanceSq <= line.length * line.length &&
           (point - line.start).Dot(line.direction) >= 0.0f && line.DistanceSq(point) < snap * snap;
}

/// Lower is better; none for a point too far from the pointer.
std::optional<float> cAimPrediction::ScoreSnap(const LineSegment& line, Vect2 point, Vect2 pointerOffset) const
{
    if (!state.pointerTarget)
        return line.DistanceSq(point);
    const float distanceSq = point.DistanceSq(*state.pointerTarget + pointerOffset);
    return distanceSq <= kPointerSnapRadius * kPointerSnapRadius ? std::optional(distanceSq) : std::nullopt;
}

bool cAimPrediction::CanReachSwingPoint(Vect2 from, Vect2 point, Physics::EdgeFlags filter) const
{
    const auto hit = Cast(simulation, from, point, filter);
    return !hit || hit->point.DistanceSq(point) <= kSwingPointReachSq;
}

std::optional<cAimPrediction::sPick> cAimPrediction::FindSnapItem(const LineSegment& line,
                                                                  Physics::EdgeFlags filter) const
{
    const float minDistance =
        thrower.HasStateTag(Movement::kOnSwingPointTag) ? attributes.perchPointIgnoreDistance : 0.0f;
    std::optional<sPick> best;
    float bestScore = FLT_MAX;
    simulation.GetRegistry().ForEachItemInRadius(thrower.GetPosition(), kSnapSearchRadius, [&](const cGameItem* item) {
        if (item == &thrower || !IsAimTaggable(*item))
            return true;
        const Vect2 point = GetTargetPoint(*item);
        const std::optional<float> score =
            IsNearLine(line, point, minDistance) ? ScoreSnap(line, point, {}) : std::nullopt;
        if (score && *score < bestScore && !Cast(simulation, line.start, point, filter))
        {
            best = {item->GetId(), point};
            bestScore = *score;
        }
        return true;
    });
    return best;
}

std::optional<cAimPrediction::sPick> cAimPrediction::FindSnapSwingPoint(const LineSegment& line,
                                                                        Physics::EdgeFlags filter) const
{
    const float minDistance = attributes.perchPointIgnoreDistance;
    const bool peeking = thrower.HasStateTag("peeking"_hash);
    std::optional<sPick> best;
    float bestScore = FLT_MAX;
    ForEachSwingPointNear(thrower, kSnapSearchRadius, [&](const sSwingPoint* node) {
        if (node->holder != kNoItem || !IsNearLine(line, node->position, minDistance) ||
            !CanReachSwingPoint(line.start, node->position, filter))
            return true;
        if (peeking && node->position.DistanceSq(GetViewPointOr(thrower, line.start)) < minDistance * minDistance)
            return false;
        if (const std::optional<float> score = ScoreSnap(line, node->position, kSwingPointPointerOffset);
            score && *score < bestScore)
        {
            best = {node->id, node->position};
            bestScore = *score;
        }
        return true;
    });
    return best;
}

void cAimPrediction::EndLine(const LineSegment& line, const std::optional<sPick>& pick, Physics::EdgeFlags filter)
{
    const auto wall = pick ? std::nullopt : Cast(simulation, line.start, line.end, filter);
    state.edge = wall ? wall->edge : Physics::sEdgeRef();
    state.surfaceNormal = wall ? wall->normal : Vect2();
    state.targetPoint = pick ? pick->point : wall ? wall->point : line.end;
    state.launchVelocity = (state.targetPoint - line.start).Normalized() * entry.speed;
    state.pathPoints.assign(1, state.targetPoint);
}

void cAimPrediction::ComputeArcAim(Physics::cTrajectory& trajectory)
{
    const float freeDistance =
        targeting.IsAiming() || thrower.HasStateTag("peeking"_hash) ? attributes.oneWayIgnoreDistance : 0.0f;
    const Physics::sFlightParams flight{.start = state.transform.GetTranslation(),
                                        .startTime = simulation.GetTime(),
                                        .gravity = {0.0f, -Physics::kGravity * entry.gravityMultiplier},
                                        .maxTime = kArcSeconds,
                                        .timeStep = kTickSeconds,
                                        .oneWayDistance =
                                            entry.ignoresOneWays ? Physics::kIgnoreAllTheWay : freeDistance,
                                        .ventDistance = freeDistance};
    state.launchVelocity = state.transform.TransformVector({0.0f, entry.speed});
    if (state.pointerTarget)
        trajectory.SimulateAimedAt(simulation.GetPhysicsWorld(), flight, entry.speed, *state.pointerTarget);
    else
        trajectory.Simulate(simulation.GetPhysicsWorld(), flight, state.launchVelocity);

    const std::vector<LineSegment>& steps = trajectory.segments;
    state.pathPoints.clear();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (i % kArcStepsPerPoint == 0 || i + 1 == steps.size())
            state.pathPoints.push_back(steps[i].end);
    state.edge = trajectory.hit && CanLandOn(trajectory.hitEdge) ? trajectory.hitEdge : Physics::sEdgeRef();
    state.targetPoint = trajectory.hit || steps.empty() ? trajectory.hitPoint : steps.back().end;
    state.surfaceNormal = trajectory.hit ? trajectory.hitNormal : Vect2();
}

bool cAimPrediction::CanLandOn(Physics::sEdgeRef edge) const
{
    const Physics::sGeoEdge* found = simulation.GetPhysicsWorld()->GetEdge(edge);
    return found &&
           !(entry.throwSelf && (found->tags.Contains("nopath"_hash) || found->tags.Contains(Physics::kNoClimbTag)));
}

AcrobaticNodeId cAimPrediction::ComputeAlwaysAimingFallback()
{
    constexpr float kShortOfWall = 0.99f;
    const Vect2 position = thrower.GetPosition();
    Vect2 centre = targeting.GetAimOrigin();
    if (const auto wall = Cast(simulation, position, centre, Physics::kEdgeOneWay))
        centre = position + (wall->point - position) * kShortOfWall;

    const Physics::EdgeFlags filter = Physics::MakeFilter(entry.ignoresOneWays, false);
    const std::optional<sPick> swingPoint =
        entry.canTagSwingPoints ? FindSwingPointByDirection(centre, filter) : std::nullopt;
    EndLine(GetAimLine(), swingPoint, filter);
    return swingPoint ? swingPoint->id : kNoAcrobaticNode;
}

std::optional<cAimPrediction::sPick> cAimPrediction::FindSwingPointByDirection(Vect2 centre,
                                                                               Physics::EdgeFlags filter) const
{
    const Vect2 origin = targeting.GetAimOrigin();
    const float facing = thrower.IsFacingRight() ? 1.0f : -1.0f;
    const float minDistance = attributes.perchPointIgnoreDistance;
    const std::optional<Bearing> unwanted = GetUnwantedBearing(thrower);

    std::optional<sPick> best;
    std::pair<Bearing, float> bestRank;
    ForEachSwingPointNear(thrower, 1.5f * entry.aimDistance, [&](const sSwingPoint* node) {
        const float distanceSq = thrower.GetPosition().DistanceSq(node->position);
        if (node->holder != kNoItem || distanceSq < minDistance * minDistance ||
            distanceSq > entry.aimDistance * entry.aimDistance)
            return true;
        const auto rank = RankByDirection((node->position - origin).Normalized().x * facing, distanceSq);
        if (rank.first != unwanted && (!best || rank < bestRank) && CanReachSwingPoint(centre, node->position, filter))
        {
            best = {node->id, node->position};
            bestRank = rank;
        }
        return true;
    });
    return best;
}

} // namespace Sim
