#include "sim/movement/AcrobaticsManager.h"

#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelNodes.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/MovementNames.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Math.h"

#include <algorithm>

namespace Sim
{
namespace
{

constexpr float kIndexCellSize = 1024.0f;
constexpr float kEdgeProbeReach = 128.0f;
/// A probe starts this far behind its point, so that it also finds an edge that the point lies on.
constexpr float kEdgeProbeRunUp = 0.1f;

auto LowerBound(auto& points, AcrobaticNodeId id)
{
    return std::ranges::lower_bound(points, id, {}, [](const auto& point) { return point->id; });
}

} // namespace

sSwingPoint* FindSwingPoint(const cSimulation& simulation, AcrobaticNodeId id)
{
    const cAcrobaticsManager* manager = simulation.GetAcrobaticsManager();
    return manager ? manager->FindSwingPoint(id) : nullptr;
}

cAcrobaticsManager::cAcrobaticsManager(cSimulation& simulation)
    : cSimComponent(simulation), swingPointIndex(kIndexCellSize)
{
}

void cAcrobaticsManager::OnLevelStart()
{
    const LevelData& level = GetSimulation().GetLevelData();

    shimmyNodes.clear();
    ladderIds.clear();
    shimmyNodeIndex = {};
    for (const sLevelShimmyNode& node : level.shimmyNodes)
    {
        const auto id = static_cast<AcrobaticNodeId>(shimmyNodes.size());
        shimmyNodes.push_back({node.tags, LineSegment(node.start, node.end), id});
        shimmyNodeIndex.Add(id, AABB::FromPoints(node.start, node.end));
        if (shimmyNodes.back().IsVertical())
            ladderIds.push_back(id);
    }

    pointOfOwner.clear();
    pointOfHolder.clear();
    swingPointIndex.Clear();
    swingPoints.clear();
    for (const sLevelSwingPoint& point : level.swingPoints)
        AddSwingPoint(point.onWall, point.tags, nullptr, point.position);
}

void cAcrobaticsManager::Update(float)
{
    FollowOwners();
    DropStaleClaims();
}

const sShimmyNode* cAcrobaticsManager::FindShimmyNode(AcrobaticNodeId id) const
{
    return static_cast<std::size_t>(id) < shimmyNodes.size() ? &shimmyNodes[static_cast<std::size_t>(id)] : nullptr;
}

sSwingPoint& cAcrobaticsManager::AddSwingPoint(bool onWall, const cTagSet& tags, const cGameItem* owner, Vect2 position)
{
    sSwingPoint& point = *swingPoints.emplace_back(std::make_unique<sSwingPoint>());
    point.id = nextSwingPointId++;
    point.onWall = onWall;
    point.tags = tags;
    point.position = position;
    if (owner)
    {
        point.owner = owner->GetId();
        point.localOffset = position;
        point.position = owner->GetTransform().TransformPoint(position);
        pointOfOwner[point.owner] = &point;
    }
    swingPointIndex.Insert(&point, point.position);
    return point;
}

void cAcrobaticsManager::RemoveSwingPoint(AcrobaticNodeId id)
{
    sSwingPoint* point = FindSwingPoint(id);
    if (!point)
        return;

    // Only the entries that name this point: an owner's newer point goes on following it.
    const auto namesPoint = [point](const auto& entry) { return entry.second == point; };
    std::erase_if(pointOfOwner, namesPoint);
    std::erase_if(pointOfHolder, namesPoint);
    swingPointIndex.Remove(point);
    point->holder = kNoItem;
    TellPathfinder(*point, false);
    swingPoints.erase(LowerBound(swingPoints, id));
}

sSwingPoint* cAcrobaticsManager::FindSwingPoint(AcrobaticNodeId id) const
{
    if (id == kNoAcrobaticNode)
        return nullptr;
    const auto found = LowerBound(swingPoints, id);
    return found != swingPoints.end() && (*found)->id == id ? found->get() : nullptr;
}

sSwingPoint* cAcrobaticsManager::FindOwnedSwingPoint(ItemId owner) const
{
    const auto found = pointOfOwner.find(owner);
    return found != pointOfOwner.end() ? found->second : nullptr;
}

void cAcrobaticsManager::OccupyNode(AcrobaticNodeId id, ItemId character)
{
    sSwingPoint* point = FindSwingPoint(id);
    if (!point || point->holder == character)
        return;

    sSwingPoint*& held = pointOfHolder[character];
    if (held)
        ReleaseIfHeldBy(*held, character);
    held = point;
    point->holder = character;
    TellPathfinder(*point, true);
}

void cAcrobaticsManager::ReleaseNode(sSwingPoint& point)
{
    point.holder = kNoItem;
    TellPathfinder(point, true);
}

cAcrobaticsManager::sNearestEdge cAcrobaticsManager::FindNearestEdge(AcrobaticNodeId id) const
{
    sNearestEdge nearest;
    const sSwingPoint* point = FindSwingPoint(id);
    const Physics::cPhysicsWorld* world = GetSimulation().GetPhysicsWorld();
    if (!point || !world)
        return nearest;

    const Vect2 origin = point->position;
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f})
    {
        const Vect2 direction = Vect2::FromAngle(Math::WrapAngle(Math::Radians(degrees)));
        Physics::sSegmentHit hit;
        if (!world->SegmentCast(origin - direction * kEdgeProbeRunUp, origin + direction * kEdgeProbeReach, hit))
            continue;
        if (!nearest.edge.IsValid() || origin.DistanceSq(hit.point) < origin.DistanceSq(nearest.point))
            nearest = {hit.edge, hit.point, direction};
    }
    return nearest;
}

void cAcrobaticsManager::FollowOwners()
{
    for (auto entry = pointOfOwner.begin(); entry != pointOfOwner.end();)
    {
        const auto [ownerId, point] = *entry++;
        if (const cGameItem* owner = GetSimulation().FindGameItem(ownerId))
        {
            point->position = owner->GetTransform().TransformPoint(point->localOffset);
            swingPointIndex.Insert(point, point->position);
        }
        else
            RemoveSwingPoint(point->id);
    }
}

void cAcrobaticsManager::DropStaleClaims()
{
    for (auto entry = pointOfHolder.begin(); entry != pointOfHolder.end();)
    {
        const auto [character, point] = *entry;
        if (KeepsClaim(character, *point))
        {
            ++entry;
            continue;
        }
        ReleaseIfHeldBy(*point, character);
        entry = pointOfHolder.erase(entry);
    }
}

bool cAcrobaticsManager::KeepsClaim(ItemId character, const sSwingPoint& point) const
{
    const cGameItem* item = GetSimulation().FindGameItem(character);
    const cAcrobaticsComponent* acrobatics = item ? item->GetAcrobatics() : nullptr;
    if (!acrobatics)
        return false;
    // Whatever its tags: in the tick of the grab the state graph has not answered yet, and later the
    // component lets go by itself.
    if (acrobatics->GetSwingId() == point.id)
        return true;

    const sSwingPoint* target = acrobatics->GetTargetSwingPoint();
    const bool elsewhere = acrobatics->IsSwinging() ? !target : target && target != &point;
    return !elsewhere &&
           (item->HasStateTag(Movement::kOnSwingPointTag) || item->HasStateTag(Movement::kPulledToSwingPointTag));
}

void cAcrobaticsManager::ReleaseIfHeldBy(sSwingPoint& point, ItemId character)
{
    if (point.holder == character)
        ReleaseNode(point);
}

void cAcrobaticsManager::TellPathfinder(const sSwingPoint& point, bool usable) const
{
    if (AI::cPathfinder* pathfinder = GetSimulation().GetPathfinder())
        pathfinder->UpdateDynamicLink(usable, point.holder, point.id);
}

} // namespace Sim
