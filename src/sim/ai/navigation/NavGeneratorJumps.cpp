#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/ai/navigation/NavGenerator.h"
#include "sim/ai/navigation/NavGraph.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/Trajectory.h"
#include "util/Ballistics.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace AI
{
namespace
{
using Physics::cTrajectory;

constexpr float kFallProbeOffset = 128.0f;
constexpr float kFallProbeDepth = 3000.0f;
constexpr float kLedgeJumpAngle = Math::Radians(45.0f);

constexpr float kSwingDropProbeDepth = 2000.0f;
constexpr float kMinSwingDrop = 64.0f;
constexpr float kSwingReach = 960.0f;
constexpr float kSwingSightOffset = 5.0f;

constexpr float kSolvedJumpSeconds = 5.0f;
constexpr float kFixedJumpSeconds = 1.0f;

/// No jump is made where a walk with steps of up to this height would do.
constexpr float kWalkableStep = 64.0f;

Vect2 LaunchVelocity(float speed, float angle, float side)
{
    return (Vect2::FromAngle(angle) * speed).MultiplyComponents({side, 1.0f});
}

void LinkJump(cNavNode& from, cNavNode& to, Physics::sEdgeRef key, cTrajectory&& flight)
{
    cNavNodeTransition& jump = from.CreateTransition(to, eTransitionKind::Jump);
    jump.key = key;
    jump.requiredSpeed = flight.startVelocity.Length();
    jump.trajectory = std::make_unique<cTrajectory>(std::move(flight));
}
} // namespace

void cNavGenerator::RegisterAcrobaticNode(const Sim::sSwingPoint& point)
{
    cNavNode& swing = graph.FindOrCreateNodeAt(point.position);
    swing.nodeClass = eNavNodeClass::SwingPoint;
    graph.RegisterLinkNode(swing, point.id);
    if (point.onWall)
        Attach(swing, acrobatics->FindNearestEdge(point.id).edge);

    const auto ground = FindObstacle(world, point.position, point.position - Vect2{0.0f, kSwingDropProbeDepth});
    if (ground && ground->point.DistanceSq(point.position) > kMinSwingDrop * kMinSwingDrop)
        swing.CreateTransition(NodeOn(*ground), eTransitionKind::OneWayJumpDown);

    if (point.onWall)
        return;
    for (const float side : {1.0f, -1.0f})
        JumpWithVelocity(swing, LaunchVelocity(params.swingPointJumpSpeed, params.swingPointJumpAngle, side));
}

void cNavGenerator::ConnectSwingPoint(const Sim::sSwingPoint& point)
{
    cNavNode* swing = graph.FindLinkNode(point.id);
    if (!swing)
        return;
    graph.GetSpatialIndex().ForEachInSquare(swing->position, kSwingReach, [&](cNavNode* neighbour) {
        if (neighbour != swing)
            ConnectSwingNeighbour(*swing, *neighbour);
        return true;
    });
}

void cNavGenerator::ConnectSwingNeighbour(cNavNode& swing, cNavNode& neighbour)
{
    using enum eNavNodeClass;
    const eNavNodeClass nodeClass = neighbour.nodeClass;
    const bool isLedge = nodeClass == LeftEnd || nodeClass == RightEnd;
    if (!isLedge && nodeClass != Plain && nodeClass != SwingPoint)
        return;

    // Both ends stand a little off their surfaces, and edges block only from the front: look both ways.
    const Vect2 eye = neighbour.position + (swing.position - neighbour.position).Normalized() * kSwingSightOffset;
    const Vect2 hook = swing.position + world.GetEdgeNormal(swing.GetFirstEdge());
    if (FindObstacle(world, hook, eye) || FindObstacle(world, eye, hook))
        return;

    neighbour.CreateTransition(swing, eTransitionKind::SwingPointJump);
    const bool isPlatformAbove = nodeClass == Plain && swing.position.y < neighbour.position.y &&
                                 std::ranges::any_of(neighbour.edges, [this](Physics::sEdgeRef edge) {
                                     return world.GetEdge(edge) && world.GetEdge(edge)->oneWay;
                                 });
    if (isLedge || isPlatformAbove)
        TryJumpTo(swing, neighbour);
}

void cNavGenerator::AddLedgeLinks(cNavNode& ledge, eNavNodeClass end)
{
    if (ledge.nodeClass != end)
        return;

    const float side = end == eNavNodeClass::LeftEnd ? -1.0f : 1.0f;
    const Vect2 probe = ledge.position + Vect2{side * kFallProbeOffset, 0.0f};
    const auto ground = FindObstacle(world, probe, probe - Vect2{0.0f, kFallProbeDepth});
    if (ground && graph.HasNodesOnBrush(ground->edge.brushId))
        ledge.CreateTransition(NodeOn(*ground), eTransitionKind::Fall);

    JumpWithVelocity(ledge, LaunchVelocity(params.defaultJumpSpeed, kLedgeJumpAngle, side));
}

/// Probes ever farther out from the corner for ground to drop to, and to jump up from.
void cNavGenerator::AddCornerLinks(cNavNode& corner)
{
    const float side = corner.nodeClass == eNavNodeClass::UnderLeft ? -1.0f : 1.0f;
    const float spread = side * (params.wallJumpMaxOffset - params.wallJumpMinOffset);
    float offset = side * params.wallJumpMinOffset;
    bool hasFall = false;
    for (std::uint32_t i = 0; i < params.maxWallJumpTests; ++i)
    {
        offset += spread * static_cast<float>(i) / static_cast<float>(params.maxWallJumpTests);
        const Vect2 probe = corner.position + Vect2{offset, 0.0f};
        const auto ground = FindObstacle(world, corner.position, probe) ? std::nullopt : ProjectToGround(world, probe);
        if (!ground || !graph.HasNodesOnBrush(ground->edge.brushId))
            continue;

        if (!hasFall && &graph.FindOrCreateNodeAt(ground->point) != &corner)
        {
            corner.CreateTransition(NodeOn(*ground), eTransitionKind::Fall);
            hasFall = true;
        }
        if (TryJumpToCorner(*ground, corner))
            return;
    }
}

bool cNavGenerator::TryJumpToCorner(const Physics::sSurfacePoint& ground, cNavNode& corner)
{
    cTrajectory flight;
    if (!SolveJump(ground.point, corner.position + Vect2{0.0f, params.jumpDistanceThreshold}, flight))
        return false;

    cNavNode& takeOff = graph.FindOrCreateNodeAt(ground.point);
    const bool isLedge = takeOff.nodeClass == eNavNodeClass::LeftEnd || takeOff.nodeClass == eNavNodeClass::RightEnd;
    if (&takeOff == &corner || isLedge)
        return false;
    Attach(takeOff, ground.edge);
    LinkJump(takeOff, corner, corner.GetFirstEdge(), std::move(flight));
    return true;
}

void cNavGenerator::AddGapJumps(cNavNode& leftEnd)
{
    std::vector<std::size_t> inReach;
    rightEndIndex.ForEachInSquare(leftEnd.position, params.maxJumpDistance, [&](std::size_t place) {
        if (rightEnds[place]->position.x <= leftEnd.position.x)
            inReach.push_back(place);
        return true;
    });

    std::ranges::sort(inReach);
    for (const std::size_t place : inReach)
    {
        TryJumpTo(leftEnd, *rightEnds[place]);
        TryJumpTo(*rightEnds[place], leftEnd);
    }
}

void cNavGenerator::TryJumpTo(cNavNode& node, const cNavNode& target)
{
    const Physics::sSurfacePoint takeOff{node.position, node.GetFirstEdge()};
    const Physics::sSurfacePoint landing{target.position, target.GetFirstEdge()};
    if (node.IsOnEdge(landing.edge) || takeOff.point.Distance(landing.point) > params.maxJumpDistance ||
        world.IsConnectedAlongSurface(takeOff, landing, Physics::kGroundLimit, kWalkableStep))
        return;
    if (cTrajectory flight; SolveJump(takeOff.point, landing.point, flight))
        LinkJump(node, NodeOn(landing), takeOff.edge, std::move(flight));
}

void cNavGenerator::JumpWithVelocity(cNavNode& node, Vect2 velocity)
{
    cTrajectory flight;
    if (!Fly(node.position, velocity, kFixedJumpSeconds, flight))
        return;
    cNavNode& landing = graph.FindOrCreateNodeAt(flight.hitPoint);
    if (&landing == &node)
        return;
    const Physics::sEdgeRef edge = flight.hitEdge;
    Attach(landing, edge);
    LinkJump(node, landing, edge, std::move(flight));
}

bool cNavGenerator::SolveJump(Vect2 start, Vect2 target, cTrajectory& flight) const
{
    Vect2 velocity;
    return start.Distance(target) <= params.maxJumpDistance &&
           Ballistics::FindLaunchAngleFast(start, target, params.minJumpSpeed, params.maxJumpSpeed, Physics::kGravity,
                                           velocity) &&
           Fly(start, velocity, kSolvedJumpSeconds, flight) &&
           flight.FindClosestPoint(target) < params.jumpDistanceThreshold * params.jumpDistanceThreshold;
}

/// True when the flight ends on a surface. Without a time step there is no flying.
bool cNavGenerator::Fly(Vect2 start, Vect2 velocity, float maxTime, cTrajectory& flight) const
{
    if (!(params.jumpCalcIteration > 0.0f))
        return false;
    flight.Simulate(&world, {.start = start, .startTime = {}, .maxTime = maxTime, .timeStep = params.jumpCalcIteration},
                    velocity);
    return flight.hit;
}
} // namespace AI
