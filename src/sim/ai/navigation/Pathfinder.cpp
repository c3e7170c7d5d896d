#include "sim/ai/navigation/Pathfinder.h"

#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/ai/navigation/NavGenerator.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"

#include <algorithm>
#include <utility>

namespace AI
{
namespace
{
/// Nodes that all searches together may expand in one tick.
constexpr int kSearchBudget = 30;

constexpr float kStartSnapRange = 128.0f;

bool CrossesIntoVent(const cNavNode* from, const cNavNode* to)
{
    const cNavNodeTransition* transition = from && to ? from->FindTransitionTo(*to) : nullptr;
    return transition && transition->intoVent;
}
} // namespace

cPathfinder::cPathfinder(Sim::cSimulation& simulation) : cSimComponent(simulation)
{
    SetBrushTracked(true, Physics::kLevelBrush);
}

cPathfinder::~cPathfinder() = default;

const sNavGenerationParams& cPathfinder::GetParams() const
{
    return *GetSimulation().GetLevelData().navParams;
}

void cPathfinder::OnLevelStart()
{
    BuildLinkedPoints();
}

void cPathfinder::PostUpdate()
{
    CheckTrackedBrushes();
    if (!generator)
        RunSearches();
    else if (generator->StepGeneration())
        generator.reset();
}

/// The graph is generated once, on the first tick when every tracked brush is there and at rest.
void cPathfinder::CheckTrackedBrushes()
{
    const Physics::cPhysicsWorld* world = GetSimulation().GetPhysicsWorld();
    if (!world)
        return;

    bool isSettled = true;
    for (auto next = trackedBrushes.begin(); next != trackedBrushes.end();)
    {
        const std::int32_t brushId = *next++;
        const Physics::cBrush* brush = world->FindBrush(brushId);
        if (brush && !brush->HasStaleIntersections())
            continue;
        isSettled = false;
        if (brush)
            graph.MoveBrushNodes(*brush);
        else
            SetBrushTracked(false, brushId);
    }

    if (isSettled && std::exchange(generationPending, false))
    {
        ClearSearches();
        generator = std::make_unique<cNavGenerator>(graph, GetParams(), *world, GetSimulation().GetAcrobaticsManager());
    }
}

void cPathfinder::RunSearches()
{
    int budget = kSearchBudget;
    for (const auto& [id, search] : searches)
        budget -= search->Run(budget);

    for (auto& [id, batch] : batches)
    {
        if (budget == 0)
            return;
        for (const auto& search : batch.searches)
            budget -= search->Run(budget);
        batch.done = std::ranges::none_of(batch.searches,
                                          [](const auto& search) { return search->state == SearchState::Running; });
    }
}

std::int32_t cPathfinder::StartSearch(const sPathRequest& request)
{
    std::unique_ptr<sPathSearch> search = CreateSearch(request);
    if (!search)
        return kNoId;
    searches[nextSearchId] = std::move(search);
    return nextSearchId++;
}

const sPathSearch* cPathfinder::GetSearch(std::int32_t searchId) const
{
    const auto found = searches.find(searchId);
    return found != searches.end() ? found->second.get() : nullptr;
}

void cPathfinder::DeleteSearch(std::int32_t searchId)
{
    searches.erase(searchId);
}

std::int32_t cPathfinder::CreateBatch(std::int32_t userValue)
{
    batches[nextBatchId].userValue = userValue;
    return nextBatchId++;
}

bool cPathfinder::AddSearchToBatch(std::int32_t batchId, const sPathRequest& request)
{
    const auto batch = batches.find(batchId);
    std::unique_ptr<sPathSearch> search = batch != batches.end() ? CreateSearch(request) : nullptr;
    if (!search)
        return false;
    batch->second.searches.push_back(std::move(search));
    return true;
}

const sPathSearchBatch* cPathfinder::GetBatch(std::int32_t batchId) const
{
    const auto found = batches.find(batchId);
    return found != batches.end() ? &found->second : nullptr;
}

void cPathfinder::DeleteBatch(std::int32_t batchId)
{
    batches.erase(batchId);
}

void cPathfinder::ClearSearches()
{
    searches.clear();
    batches.clear();
}

std::unique_ptr<sPathSearch> cPathfinder::CreateSearch(const sPathRequest& request)
{
    const Physics::cPhysicsWorld* world = GetSimulation().GetPhysicsWorld();
    const auto isMissing = [&](Physics::sEdgeRef edge) { return edge.IsValid() && !(world && world->GetEdge(edge)); };
    if (IsGenerating() || isMissing(request.start.edge) || isMissing(request.goal.edge))
        return nullptr;

    std::unique_ptr<cNavNode> goal = graph.CreateTemporaryNode(request.goal.point);
    std::unique_ptr<cNavNode> start = graph.CreateTemporaryNode(request.start.point);
    if (request.start.edge.IsValid() && request.start.edge == request.goal.edge)
        LinkAlongEdge(*start, *goal, request.start.edge);
    else
    {
        LinkGoal(*goal, request.goal);
        LinkStart(*start, request.start);
    }
    return std::make_unique<sPathSearch>(request, GetParams(), std::move(start), std::move(goal));
}

void cPathfinder::LinkGoal(cNavNode& node, Physics::sSurfacePoint goal)
{
    if (!goal.edge.IsValid())
    {
        if (cNavNode* swing = graph.FindNearestLinkedNode(goal.point))
        {
            node.position = swing->position;
            node.linkKey = swing->linkKey;
            swing->CreateTransition(node, eTransitionKind::LinkAttach);
        }
        return;
    }

    const Physics::sPlacedEdge placed = GetSimulation().GetPhysicsWorld()->PlaceEdge(goal.edge);
    const Vect2 along = (placed.End() - placed.Start()).Normalized();
    node.position = placed.Start() + along * along.Dot(goal.point - placed.Start());

    const auto [before, after] = graph.FindEdgeNeighbours(goal.edge, goal.point);
    if (before)
        LinkAlongEdge(*before, node, goal.edge).intoVent = CrossesIntoVent(before, after);
    if (after)
        LinkAlongEdge(*after, node, goal.edge).intoVent = CrossesIntoVent(after, before);
}

void cPathfinder::LinkStart(cNavNode& node, Physics::sSurfacePoint start)
{
    if (!start.edge.IsValid())
    {
        if (cNavNode* nearest = graph.FindNearestNode(start.point, kStartSnapRange))
        {
            node.position = nearest->position;
            node.CreateTransition(*nearest, eTransitionKind::FollowSeg);
        }
        return;
    }

    const auto [before, after] = graph.FindEdgeNeighbours(start.edge, start.point);
    for (cNavNode* neighbour : {before, after})
    {
        if (neighbour)
            LinkAlongEdge(node, *neighbour, start.edge);
    }
}

cNavNodeTransition& cPathfinder::LinkAlongEdge(cNavNode& from, cNavNode& to, Physics::sEdgeRef edge) const
{
    const Physics::sGeoEdge& record = *GetSimulation().GetPhysicsWorld()->GetEdge(edge);
    cNavNodeTransition& transition = from.CreateTransition(to, EdgeTransitionKind(record));
    transition.key = edge;
    transition.tags = record.tags;
    return transition;
}

void cPathfinder::SetBrushTracked(bool tracked, std::int32_t brushId)
{
    if (tracked)
        trackedBrushes.insert(brushId);
    else
        trackedBrushes.erase(brushId);

    if (generator && !generator->IsApplyingBrushStates())
        graph.RecordBrushState(brushId, tracked);
    else
        graph.SetBrushState(brushId, tracked);
    ClearSearches();
}

void cPathfinder::UpdateDynamicLink(bool usable, std::int32_t occupantId, std::int32_t linkKey)
{
    if (cNavNode* node = graph.FindLinkNode(linkKey))
    {
        node->isBlocked = !usable;
        node->occupantId = occupantId;
    }
    ClearSearches();
}

bool cPathfinder::IsLinkNodeFree(std::int32_t askerId, Vect2 position) const
{
    const cNavNode* node = graph.FindNearestLinkedNode(position);
    return node && (askerId == Sim::kNoItem || !node->IsHeldByOther(askerId));
}

void cPathfinder::BuildLinkedPoints()
{
    linkedPointIndex.Clear();
    linkedPoints.clear();
    for (const std::vector<Vect2>& group : GetSimulation().GetLevelData().pointGroups)
    {
        for (std::size_t i = 0; i < group.size(); ++i)
        {
            sLinkedPoint& point = linkedPoints.emplace_back(sLinkedPoint{group[i], group});
            point.others.erase(point.others.begin() + static_cast<std::ptrdiff_t>(i));
            linkedPointIndex.Insert(&point, point.position);
        }
    }
}

const sLinkedPoint* cPathfinder::FindNearestLinkedPoint(float radius, Vect2 position) const
{
    const sLinkedPoint* nearest = nullptr;
    float limitSq = radius * radius;
    linkedPointIndex.ForEachInSquare(position, radius, [&](const sLinkedPoint* point) {
        const float distanceSq = point->position.DistanceSq(position);
        if (nearest ? distanceSq < limitSq : distanceSq <= limitSq)
        {
            nearest = point;
            limitSq = distanceSq;
        }
        return true;
    });
    return nearest;
}
} // namespace AI
