#include "sim/ai/navigation/NavGenerator.h"

#include "sim/ai/navigation/NavGraph.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"
#include "util/Log.h"
#include "util/Units.h"

#include <chrono>

namespace AI
{
namespace
{
// Units of work in one slice of each stage: about 2 ms of it.
constexpr int kVerticesPerSlice = 2048;
constexpr int kOneWayEdgesPerSlice = 1024;
constexpr int kSwingPointsPerSlice = 16;
constexpr int kLedgesPerSlice = 128;
constexpr int kGapsPerSlice = 64;
constexpr int kFollowEdgesPerSlice = 2048;
constexpr int kBrushStatesPerSlice = 256;
} // namespace

cNavGenerator::cNavGenerator(cNavGraph& target, const sNavGenerationParams& tuning,
                             const Physics::cPhysicsWorld& physics, const Sim::cAcrobaticsManager* swingPoints)
    : graph(target), params(tuning), world(physics), acrobatics(swingPoints)
{
    LogError(LogChannel::Game, "** GENERATING NAVMESH **");
    graph.Clear();
}

bool cNavGenerator::StepGeneration()
{
    if (stage == Stage::Complete)
    {
        LogError(LogChannel::Game, "** NAVMESH COMPLETE ** took %.2f sec over %u frames (%.2f secs)", totalSeconds,
                 frames, static_cast<float>(frames) * kTickSeconds);
        return true;
    }

    const auto began = std::chrono::steady_clock::now();
    if (RunStage())
    {
        stage = static_cast<Stage>(static_cast<std::int32_t>(stage) + 1);
        outerCursor = 0;
        innerCursor = 0;
    }
    totalSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ++frames;
    return false;
}

bool cNavGenerator::RunStage()
{
    switch (stage)
    {
    case Stage::IntersectionNodes:
        return GenerateIntersectionNodes();
    case Stage::OneWays:
        return GenerateOneWayTransitions();
    case Stage::SwingPoints:
        return GenerateSwingPointTransitions();
    case Stage::Ledges:
        return GenerateLedgeTransitions();
    case Stage::GapJumps:
        return GenerateGapJumpTransitions();
    case Stage::SegFollows:
        return GenerateSegFollowTransitions();
    case Stage::BrushStates:
        return ApplyBrushStates();
    default:
        return true;
    }
}

bool cNavGenerator::GenerateIntersectionNodes()
{
    using Physics::cBrush;
    return WalkBrushes(
        {.name = "GenerateIntersectionNodes",
         .accepts = [this](const cBrush& brush) { return innerCursor != 0 || !graph.HasNodesOnBrush(brush.GetId()); },
         .count = [](const cBrush& brush) { return brush.GetGeo()->GetVertices().size(); },
         .visit = [this](const cBrush& brush, std::int32_t vertex) { AddVertexNode(brush, vertex); },
         .finish = [this](const cBrush& brush) { AddCrossingNodes(brush); }},
        kVerticesPerSlice);
}

bool cNavGenerator::GenerateOneWayTransitions()
{
    return WalkEdges("GenerateOneWayTransitions", &cNavGenerator::AddOneWayLinks, kOneWayEdgesPerSlice);
}

bool cNavGenerator::GenerateSwingPointTransitions()
{
    if (!acrobatics)
        return true;
    const auto& points = acrobatics->GetSwingPoints();
    return RunPasses({{points.size(), [&](std::size_t i) { RegisterAcrobaticNode(*points[i]); }},
                      {points.size(), [&](std::size_t i) { ConnectSwingPoint(*points[i]); }}},
                     kSwingPointsPerSlice);
}

bool cNavGenerator::GenerateLedgeTransitions()
{
    return RunPasses(
        {{leftEnds.size(), [this](std::size_t i) { AddLedgeLinks(*leftEnds[i], eNavNodeClass::LeftEnd); }},
         {rightEnds.size(), [this](std::size_t i) { AddLedgeLinks(*rightEnds[i], eNavNodeClass::RightEnd); }},
         {lowerCorners.size(), [this](std::size_t i) { AddCornerLinks(*lowerCorners[i]); }}},
        kLedgesPerSlice);
}

bool cNavGenerator::GenerateGapJumpTransitions()
{
    return RunPasses({{leftEnds.size(), [this](std::size_t i) { AddGapJumps(*leftEnds[i]); }}}, kGapsPerSlice);
}

bool cNavGenerator::GenerateSegFollowTransitions()
{
    return WalkEdges("GenerateSegFollowTransitions", &cNavGenerator::AddFollowLinks, kFollowEdgesPerSlice);
}

/// The inner cursor is the lowest brush id that is still to do.
bool cNavGenerator::ApplyBrushStates()
{
    const auto& states = graph.GetBrushStates();
    int units = kBrushStatesPerSlice;
    for (auto entry = states.lower_bound(static_cast<std::int32_t>(innerCursor)); entry != states.end(); ++entry)
    {
        innerCursor = static_cast<std::uint32_t>(entry->first);
        if (units-- == 0)
            return false;
        graph.SetBrushState(entry->first, entry->second);
    }
    return true;
}

/// Brushes can go, or change shape, between two slices.
bool cNavGenerator::WalkBrushes(const sBrushWalk& walk, int units)
{
    const auto& brushes = world.GetBrushes();
    const auto brushCount = static_cast<std::uint32_t>(brushes.size());
    if (outerCursor >= brushCount && (outerCursor > 0 || innerCursor > 0))
        LogInfo(LogChannel::Game, "** NAVMESH ABORT %s aborted at %u/%u", walk.name, outerCursor, brushCount);

    for (; outerCursor < brushCount; ++outerCursor, innerCursor = 0)
    {
        const Physics::cBrush& brush = *brushes[outerCursor];
        if (!brush.GetGeo() || !walk.accepts(brush))
            continue;

        const auto count = static_cast<std::uint32_t>(walk.count(brush));
        if (innerCursor > count)
        {
            LogInfo(LogChannel::Game, "** NAVMESH ABORT %s aborted at %u:%u/%u", walk.name, outerCursor, innerCursor,
                    count);
            continue;
        }
        for (; innerCursor < count; ++innerCursor)
        {
            if (units-- == 0)
                return false;
            walk.visit(brush, static_cast<std::int32_t>(innerCursor));
        }
        if (walk.finish)
            walk.finish(brush);
    }
    return true;
}

bool cNavGenerator::WalkEdges(const char* name, void (cNavGenerator::*visit)(const Physics::sPlacedEdge&), int units)
{
    using Physics::cBrush;
    return WalkBrushes({.name = name,
                        .accepts = [this](const cBrush& brush) { return graph.HasNodesOnBrush(brush.GetId()); },
                        .count = [](const cBrush& brush) { return brush.GetGeo()->GetEdges().size(); },
                        .visit =
                            [&](const cBrush& brush, std::int32_t edge) {
                                (this->*visit)({&brush, edge});
                            }},
                       units);
}

bool cNavGenerator::RunPasses(std::initializer_list<sPass> passes, int units)
{
    for (; outerCursor < passes.size(); ++outerCursor, innerCursor = 0)
    {
        const sPass& pass = passes.begin()[outerCursor];
        for (; innerCursor < pass.count; ++innerCursor)
        {
            if (units-- == 0)
                return false;
            pass.visit(innerCursor);
        }
    }
    return true;
}

void cNavGenerator::Attach(cNavNode& node, Physics::sEdgeRef edge)
{
    if (const Physics::sPlacedEdge placed = world.PlaceEdge(edge))
        graph.AttachNodeToEdge(node, edge, placed.Normal());
}

cNavNode& cNavGenerator::NodeOn(const Physics::sSurfacePoint& place)
{
    cNavNode& node = graph.FindOrCreateNodeAt(place.point);
    Attach(node, place.edge);
    return node;
}
} // namespace AI
