#include "sim/ai/behaviours/SearchBehaviours.h"

#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/behaviours/BehaviourTags.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/ParamTable.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"
#include "util/Random.h"

#include <algorithm>
#include <utility>

namespace AI
{
namespace
{
constexpr cHashedString kReleaseCounter = "nextsearchpoint"_hash;
constexpr float kSurfaceSearchRadius = 256.0f;
} // namespace

void SearchBehaviour::Start(const cParamTable&)
{
    Item().State().counters.Set(kReleaseCounter, 0.0f);
    Item().SendStateGraphEvent("beginsearch"_hash);
}

void SearchBehaviour::Reset()
{
    points.clear();
    index = 0;
    reached = false;
    visited = false;
    extended = false;
}

void SearchBehaviour::DoUpdate(float dt, const cParamTable& params, cTagSet& tags)
{
    if (points.empty())
        BuildSearchPoints(params);
    if (visited && !extended)
        WidenSearch(params, tags);
    if (points.empty())
        return;

    if (index >= points.size())
        index = 0;
    const sWaypoint& point = points[index];
    reached = reached || ApproachSearchPoint(params, dt, point, tags);
    visited = visited || reached;
    if (reached && (point.pauseTime > 0.0f ? HasPausedLongEnough(dt, point.pauseTime) : IsReleased(tags)))
    {
        ++index;
        reached = false;
    }
    GiveWayToOtherGuard(tags);
}

/// After the first point the guard either moves on to a linked point nearby, or slows to a walk.
void SearchBehaviour::WidenSearch(const cParamTable& params, cTagSet& tags)
{
    if (!params.Find(kExtendParam).AsBool())
        tags.Add("norun"_hash);
    else if (const auto place = PickRandomPointNear(params.Find(kExtendRadiusParam).AsFloat()))
    {
        points.assign(1, {.position = place->point, .edge = place->edge});
        reached = false;
        visited = false;
        extended = true;
    }
}

/// The first call only starts the timer.
bool SearchBehaviour::HasPausedLongEnough(float dt, float pauseTime)
{
    pauseTimer = pauseTimer > 0.0f ? std::max(pauseTimer - dt, 0.0f) : pauseTime;
    return pauseTimer == 0.0f;
}

bool SearchBehaviour::IsReleased(cTagSet& tags)
{
    cCounterSet& counters = Item().State().counters;
    if (counters.Get(kReleaseCounter) == 1.0f)
    {
        counters.Set(kReleaseCounter, 0.0f);
        return true;
    }
    tags.Add(Tag::kHalt);
    tags.Add("search"_hash);
    SetThoughts("searching area");
    return false;
}

bool SearchBehaviour::ApproachSearchPoint(const cParamTable& params, float, const sWaypoint& point, cTagSet& tags)
{
    MoveTo(GetApproachDistance(params), tags, params.Find("pathfinder"_hash).AsBool(), {point.position, point.edge});
    return moveStatus == MoveStatus::Arrived || (moveStatus == MoveStatus::AtLedge && pathStatus == PathStatus::NoPath);
}

void SearchBehaviour::BuildSearchPoints(const cParamTable& params)
{
    const Physics::sEdgeRef edge = Brain().GetPathFollower().FindNearestNavigableEdge(Position(), kSurfaceSearchRadius);
    const Physics::sPlacedEdge surface = World().PlaceEdge(edge);
    if (!surface)
        return;

    const Vect2 ahead = Body().IsFacingRight() ? surface.Direction() : -surface.Direction();
    for (const Side side : {Side::Ahead, Side::Behind})
    {
        const float distance = LimitToSurface(DrawSearchDistance(params), side);
        Physics::sSurfacePoint place{ReachOut(Position(), (side == Side::Ahead ? ahead : -ahead) * distance), {}};
        World().RayCast(place.point, -surface.Normal(), place.edge);
        AddSearchPoint(params, place);
    }
}

float SearchBehaviour::DrawSearchDistance(const cParamTable& params) const
{
    return Util::RandomSpread(Simulation().GetRandom(), params.Find("searcharea"_hash).AsFloat(),
                              params.Find("searcharearandom"_hash).AsFloat());
}

float SearchBehaviour::LimitToSurface(float distance, Side side) const
{
    if (IsOnWall())
        return std::min(distance, side == Side::Ahead ? Body().GetWallRunDistanceA() : Body().GetWallRunDistanceB());
    return std::min(distance, Body().GetDistanceToEdge(side == Side::Behind, true).value_or(distance));
}

Vect2 SearchBehaviour::ReachOut(Vect2 from, Vect2 step) const
{
    const auto obstacle = FindObstacle(World(), from, from + step);
    return obstacle ? obstacle->point - step.Normalized() : from + step;
}

void SearchBehaviour::AddSearchPoint(const cParamTable& params, Physics::sSurfacePoint place)
{
    points.push_back(
        {.position = place.point, .pauseTime = params.Find("searchtime"_hash).AsFloat(), .edge = place.edge});
}

void AimSearchBehaviour::BuildSearchPoints(const cParamTable& params)
{
    if (!Brain().HasFocus() || !Item().GetCombat())
        return;

    const Vect2 focus = Brain().GetFocusPosition();
    const Vect2 across = (focus - Item().GetCombat()->GetAimOrigin()).Perpendicular().Normalized();
    const auto besideFocus = [&](Vect2 direction) {
        // The sweep stops at the vertical, so that the guard need not turn round.
        Vect2 point = ReachOut(focus, direction * DrawSearchDistance(params));
        if (Faces(point) != Faces(focus))
            point.x = Position().x;
        return point;
    };

    Vect2 first = besideFocus(-across);
    Vect2 second = besideFocus(across);
    if (Body().IsFacingRight())
        std::swap(first, second);
    AddSearchPoint(params, {first, {}});
    AddSearchPoint(params, {second, {}});
}

bool AimSearchBehaviour::ApproachSearchPoint(const cParamTable& params, float dt, const sWaypoint& point, cTagSet& tags)
{
    AimAt(dt, params, tags, point.position);
    return moveStatus == MoveStatus::Arrived;
}
} // namespace AI
