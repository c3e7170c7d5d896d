#include "sim/physics/PhysicsWorld.h"

#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/perception/LightManager.h"
#include "sim/physics/Brush.h"
#include "sim/physics/DynamicObject.h"
#include "sim/physics/PlacedEdge.h"
#include "util/StartupOptions.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace Physics
{
namespace
{

/// Of the radius: a swept body is left a little way in, so that the edge collision finds the contact.
constexpr float kSweepStandOff = 0.9f;

template <typename Entities>
auto LowerBoundById(Entities& entities, std::int32_t id)
{
    return std::ranges::lower_bound(entities, id, {}, [](const auto& entity) { return entity->GetId(); });
}

template <typename Entity>
Entity* FindById(const std::vector<std::unique_ptr<Entity>>& entities, std::int32_t id)
{
    if (id == kNoEntity)
        return nullptr;
    const auto found = LowerBoundById(entities, id);
    return found != entities.end() && (*found)->GetId() == id ? found->get() : nullptr;
}

template <typename Entity>
std::unique_ptr<Entity> TakeById(std::vector<std::unique_ptr<Entity>>& entities, std::int32_t id)
{
    const auto found = LowerBoundById(entities, id);
    if (found == entities.end() || (*found)->GetId() != id)
        return nullptr;
    std::unique_ptr<Entity> taken = std::move(*found);
    entities.erase(found);
    return taken;
}

cBrush& InsertById(std::vector<std::unique_ptr<cBrush>>& brushes, std::unique_ptr<cBrush> brush)
{
    const auto place = LowerBoundById(brushes, brush->GetId());
    return **brushes.insert(place, std::move(brush));
}

Vect2 StandOff(const cBrush& brush, const sSweepHit& hit, float distance)
{
    const sPlacedEdge placed(&brush, hit.edgeIndex);
    return placed.PointAt(hit.edgeParameter) + placed.Normal() * distance;
}

} // namespace

cPhysicsWorld::cPhysicsWorld(Sim::cSimulation& simulation) : cSimComponent(simulation) {}
cPhysicsWorld::~cPhysicsWorld() = default;

void cPhysicsWorld::AppendDebugText(cStringBuilder& text) const
{
    text.AppendInt(static_cast<int>(brushes.size())).Append(" Brushes\n");
}

void cPhysicsWorld::OnDefinitionsReloaded()
{
    for (const auto& brush : brushes)
        brush->DropGeometryCache();
}

void cPhysicsWorld::OnLevelStart()
{
    nextId = 0;
    brushes.clear();
    // Ids start again from 0, so a brush kept from before would be taken for a new one.
    removedBrushes.clear();
    activeBodies.clear();
    bodies.clear();
    if (const cGeo* geo = GetSimulation().GetLevelData().staticGeo.get())
        AddBrush(cGeoRef::Named(geo->GetId()));
    SetDebugEnabled(StartupOptions().debugPhysics);
}

cBrush* cPhysicsWorld::AddBrush(cGeoRef reference)
{
    brushesChanged = true;
    auto brush = std::make_unique<cBrush>(*this, nextId++, reference);
    return brush->GetGeo() ? brushes.emplace_back(std::move(brush)).get() : nullptr;
}

void cPhysicsWorld::RemoveBrush(std::int32_t id)
{
    std::unique_ptr<cBrush> removed = TakeById(brushes, id);
    if (!removed)
        return;
    MarkLightDirty(InsertById(removedBrushes, std::move(removed)));
    brushesChanged = true;
    for (const auto& brush : brushes)
        brush->RemoveIntersectionsWith(id);
}

cBrush* cPhysicsWorld::ReAddBrush(std::int32_t id)
{
    std::unique_ptr<cBrush> removed = TakeById(removedBrushes, id);
    if (!removed)
        return nullptr;
    cBrush& brush = InsertById(brushes, std::move(removed));
    brushesChanged = true;
    brush.SetGeoRef(brush.GetGeoRef());
    return &brush;
}

cDynamicObject* cPhysicsWorld::AddDynamicObject(const sBodyDef& def)
{
    return bodies.emplace_back(std::make_unique<cDynamicObject>(*this, nextId++, def)).get();
}

std::unique_ptr<cDynamicObject> cPhysicsWorld::RemoveDynamicObject(std::int32_t id)
{
    std::unique_ptr<cDynamicObject> body = TakeById(bodies, id);
    if (body)
        DeactivateBody(*body);
    return body;
}

void cPhysicsWorld::ActivateBody(cDynamicObject& body)
{
    if (std::ranges::find(activeBodies, &body) == activeBodies.end())
        activeBodies.push_back(&body);
}

void cPhysicsWorld::DeactivateBody(const cDynamicObject& body)
{
    std::erase(activeBodies, &body);
}

cPhysicsEntity* cPhysicsWorld::FindEntity(std::int32_t id) const
{
    if (cBrush* brush = FindBrush(id))
        return brush;
    return FindDynamicObject(id);
}

cBrush* cPhysicsWorld::FindBrush(std::int32_t id) const
{
    // Nearly every lookup is for the level's brush.
    if (!brushes.empty() && brushes.front()->GetId() == id)
        return brushes.front().get();
    return FindById(brushes, id);
}

const cBrush* cPhysicsWorld::FindLiveOrRemovedBrush(std::int32_t id) const
{
    const cBrush* live = FindBrush(id);
    return live ? live : FindById(removedBrushes, id);
}

cDynamicObject* cPhysicsWorld::FindDynamicObject(std::int32_t id) const
{
    return FindById(bodies, id);
}

Sim::ItemId cPhysicsWorld::GetBrushOwner(std::int32_t brushId) const
{
    const cBrush* brush = FindBrush(brushId);
    const cDynamicObject* body = brush ? FindDynamicObject(brush->GetFollowedBrushId()) : nullptr;
    return body ? body->ownerItemId : Sim::kNoItem;
}

const AABB& cPhysicsWorld::GetLevelBounds() const
{
    return GetSimulation().GetLevelBounds();
}

void cPhysicsWorld::Update(float dt)
{
    brushesChanged = false;
    UpdateEntities(dt);

    // A sweep changes only its own body, so each body can be finished while its surroundings are in the cache.
    for (cDynamicObject* body : activeBodies)
    {
        if (body->IsColliding())
        {
            Sweep(*body);
            body->CollideWithEdges();
            body->PushOut();
        }
    }
    UpdateBrushIntersections();
}

/// Updates a brush before the bodies that stand on it, and a body before the brushes attached to it.
void cPhysicsWorld::UpdateEntities(float dt)
{
    ready.clear();
    waiting.clear();
    for (const auto& brush : brushes)
        QueueForUpdate(*brush);
    for (cDynamicObject* body : activeBodies)
        QueueForUpdate(*body);

    for (std::size_t next = 0; next < ready.size() || !waiting.empty(); ++next)
    {
        // What is left follows in a circle, or follows something that is not updated.
        if (next == ready.size())
        {
            ready.push_back(waiting.back().entity);
            waiting.pop_back();
        }
        cPhysicsEntity& entity = *ready[next];
        entity.Update(dt);
        if (!entity.IsStationary())
            MarkLightDirty(entity);
        ReleaseFollowers(entity.GetId());
    }
}

void cPhysicsWorld::QueueForUpdate(cPhysicsEntity& entity)
{
    const std::int32_t leaderId = entity.GetFollowedBrushId();
    if (leaderId == kNoEntity)
        ready.push_back(&entity);
    else
        waiting.push_back({&entity, leaderId});
}

void cPhysicsWorld::ReleaseFollowers(std::int32_t leaderId)
{
    auto kept = waiting.begin();
    for (const sFollower& follower : waiting)
    {
        if (follower.leaderId == leaderId)
            ready.push_back(follower.entity);
        else
            *kept++ = follower;
    }
    waiting.erase(kept, waiting.end());
}

void cPhysicsWorld::MarkLightDirty(const cPhysicsEntity& entity) const
{
    Sim::cLightManager* lights = GetSimulation().GetLightManager();
    if (AABB bounds; lights && entity.GetBounds(bounds))
        lights->AddDirtyArea(bounds);
}

/// Puts a body back in front of the first edge that it passed through during the step.
void cPhysicsWorld::Sweep(cDynamicObject& body) const
{
    const float radius = body.def.radius;
    const bool movedFar = !body.IsStationary() && body.position.DistanceSq(body.startPosition) >= radius * radius;
    const EdgeFlags filter = body.def.GetFilter();

    const cBrush* struck = nullptr;
    sSweepHit first;
    for (const auto& brush : brushes)
    {
        if ((brush->IsStationary() && !movedFar) || body.IgnoresBrush(brush->GetId()))
            continue;
        sSweepHit hit;
        if (brush->SweepCast(body.startPosition, body.position, filter, hit) &&
            (!struck || hit.fraction < first.fraction))
        {
            struck = brush.get();
            first = hit;
        }
    }
    if (!struck)
        return;
    body.position = StandOff(*struck, first, kSweepStandOff * radius);

    // A moving brush must not shove the body through the level itself.
    const cBrush& level = *brushes.front();
    if (sSweepHit hit; struck != &level && level.SweepCast(body.startPosition, body.position, filter, hit))
        body.position = StandOff(level, hit, radius);
}

void cPhysicsWorld::UpdateBrushIntersections()
{
    movedBrushes.clear();
    for (const auto& brush : brushes)
    {
        if (brush->HasStaleIntersections())
        {
            movedBrushes.push_back(brush->GetId());
            brush->ClearIntersections();
        }
    }
    intersectionsRecomputed = !movedBrushes.empty();
    if (!intersectionsRecomputed)
        return;

    for (const auto& brush : brushes)
        brush->RemoveIntersectionsWithAny(movedBrushes);
    for (std::size_t i = 0; i < brushes.size(); ++i)
    {
        for (std::size_t j = i + 1; j < brushes.size(); ++j)
        {
            if (brushes[i]->HasStaleIntersections() || brushes[j]->HasStaleIntersections())
                cBrush::FindIntersections(*brushes[i], *brushes[j]);
        }
        brushes[i]->intersectionsDirty = false;
    }
}

} // namespace Physics
