#include "sim/ai/SoundPathfinder.h"

#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/perception/SoundMesh.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <boost/container_hash/hash.hpp>

namespace AI
{
namespace
{

/// Names a square of 256 units in 16 bits. Far-apart squares may share a name; their triangles tell them apart.
std::uint32_t CellOf(Vect2 point)
{
    const auto index = [](float coordinate) {
        constexpr float kLimit = 2.0e9f;
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::clamp(coordinate, -kLimit, kLimit))) / 256;
    };
    constexpr std::uint32_t kCellsPerRow = 512;
    return static_cast<std::uint16_t>(index(point.y) * kCellsPerRow + index(point.x));
}

/// The sound filter of the first item in the way.
float OcclusionCost(const Sim::cSimulation& simulation, Vect2 from, Vect2 to)
{
    const Physics::cPhysicsWorld* world = simulation.GetPhysicsWorld();
    Physics::sSegmentHit hit;
    if (!world || !world->SegmentCast(from, to, hit, Physics::kEdgeOneWay))
        return 0.0f;
    const Sim::cGameItem* item = simulation.FindGameItem(world->GetBrushOwner(hit.edge.brushId));
    return item && item->GetPhysicsAttributes() ? item->GetPhysicsAttributes()->soundFilter : 0.0f;
}

} // namespace

struct cSoundPathfinder::cSoundPathSearchParams
{
    /// The two ends stand for their triangles, and every other triangle for its centre.
    Vect2 NodePoint(const cSoundMeshNode& node) const
    {
        return &node == startNode ? start : &node == goalNode ? goal : node.GetCentre();
    }

    float EstimateCost(const cSoundMeshNode& node) const { return NodePoint(node).Distance(goal); }

    template <class Add>
    void Expand(const cSoundMeshNode& node, Add&& add) const
    {
        for (const sSoundMeshLink& link : node.links)
            add(link.cost, link.target);
    }

    /// The length of a step plus its occlusion; nothing when there is no link in that direction.
    float HopCost(const cSoundMeshNode& node, Vect2 from, const cSoundMeshNode& neighbour, Vect2 to) const
    {
        const sSoundMeshLink* link = node.FindLink(neighbour);
        if (!link)
            return 0.0f;
        const float length = link->HopCost(from, to);
        if (!occlusion)
            return length;
        if (!link->singleCorner)
            return length + OcclusionCost(simulation, from, to);
        return length + OcclusionCost(simulation, from, link->point) + OcclusionCost(simulation, link->point, to);
    }

    float ExactHopCost(const cSoundMeshNode& node, const cSoundMeshNode& neighbour) const
    {
        return HopCost(node, NodePoint(node), neighbour, NodePoint(neighbour));
    }

    const Sim::cSimulation& simulation;
    Vect2 start;
    Vect2 goal;
    const cSoundMeshNode* startNode;
    const cSoundMeshNode* goalNode;
    int nodeBudget;
    bool occlusion;
};

cSoundPathfinder::cSoundPathfinder(Sim::cSimulation& simulation) : cSimComponent(simulation) {}

cSoundPathfinder::~cSoundPathfinder() = default;

bool cSoundPathfinder::IsAudible(Vect2 from, Vect2 to, float maxDistance, int nodeBudget, bool occlusion,
                                 float* distance)
{
    const Sim::cSimulation& simulation = GetSimulation();
    const cSoundMesh& mesh = *simulation.GetLevelData().soundMesh;
    const cSoundPathSearchParams query{simulation,        from,       to,       mesh.FindNode(from),
                                       mesh.FindNode(to), nodeBudget, occlusion};
    if (!query.startNode || !query.goalNode)
        return false;

    const bool sameNode = query.startNode == query.goalNode;
    if (!sameNode && !FindPath(query))
        return false;
    const float length = sameNode ? from.Distance(to) + (occlusion ? OcclusionCost(simulation, from, to) : 0.0f)
                                  : PathDistance(query, maxDistance);
    if (distance)
        *distance = length;
    return (sameNode || length > 0.0f) && length < maxDistance;
}

bool cSoundPathfinder::FindPath(const cSoundPathSearchParams& query)
{
    if (const CacheResult cached = FollowCachedPath(query); cached != CacheResult::Miss)
        return cached == CacheResult::Path;

    search.Init(query);
    search.Step(query.nodeBudget);
    if (search.GetState() != SearchState::Found)
    {
        cache[MakeCacheKey(query, *query.startNode)] = {nullptr, 0.0f};
        return false;
    }
    ComputePathCosts(query);
    StorePath(query);
    return true;
}

cSoundPathfinder::CacheResult cSoundPathfinder::FollowCachedPath(const cSoundPathSearchParams& query)
{
    path.clear();
    for (const cSoundMeshNode* node = query.startNode; node != query.goalNode;)
    {
        // Entries left by different searches can lead round in a circle.
        const auto entry = cache.find(MakeCacheKey(query, *node));
        if (entry == cache.end() || std::ranges::count(path, node, &sPathStep::node) > 0)
            return CacheResult::Miss;
        if (!entry->second.next)
            return CacheResult::NoPath;
        path.push_back({node, entry->second.cost});
        node = entry->second.next;
    }
    path.push_back({query.goalNode, 0.0f});
    std::ranges::reverse(path);
    return path.back().cost > 0.0f ? CacheResult::Path : CacheResult::NoPath;
}

void cSoundPathfinder::ComputePathCosts(const cSoundPathSearchParams& query)
{
    path.clear();
    float cost = 0.0f;
    for (const cSoundMeshNode* node : search.GetPath())
    {
        if (!path.empty())
            cost += query.HopCost(*path.back().node, path.back().node->GetCentre(), *node, node->GetCentre());
        path.push_back({node, cost});
    }
}

void cSoundPathfinder::StorePath(const cSoundPathSearchParams& query)
{
    for (std::size_t step = 1; step < path.size(); ++step)
        cache[MakeCacheKey(query, *path[step].node)] = {path[step - 1].node, path[step].cost};
}

/// The middle of a route runs from centre to centre; only its first and last hop depend on the exact points.
float cSoundPathfinder::PathDistance(const cSoundPathSearchParams& query, float maxDistance) const
{
    const sPathStep& besideGoal = path[1];
    if (path.size() == 2)
        return query.ExactHopCost(*query.goalNode, *besideGoal.node);

    const sPathStep& besideStart = path[path.size() - 2];
    const float middle = besideStart.cost - besideGoal.cost;
    if (path.size() > 3 && middle >= maxDistance)
        return middle;
    return query.ExactHopCost(*query.goalNode, *besideGoal.node) + middle +
           query.ExactHopCost(*query.startNode, *besideStart.node);
}

cSoundPathfinder::sCacheKey cSoundPathfinder::MakeCacheKey(const cSoundPathSearchParams& query,
                                                           const cSoundMeshNode& node)
{
    return {CellOf(query.NodePoint(node)) << 16 | CellOf(query.goal), node.index, query.goalNode->index,
            query.nodeBudget, query.occlusion};
}

std::size_t cSoundPathfinder::sCacheKeyHash::operator()(const sCacheKey& key) const
{
    std::size_t hash = key.cells;
    boost::hash_combine(hash, key.node);
    boost::hash_combine(hash, key.goalNode);
    return hash;
}

void cSoundPathfinder::AppendDebugText(cStringBuilder& text) const
{
    text.Append("Sound path cache size: ").AppendInt(static_cast<int>(cache.size())).Append("\n");
}

void cSoundPathfinder::PreUpdate()
{
    const Physics::cPhysicsWorld* world = GetSimulation().GetPhysicsWorld();
    if (world && world->HaveBrushesChanged())
        cache.clear();
}

} // namespace AI
