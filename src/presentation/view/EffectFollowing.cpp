#include "presentation/view/EffectFollowing.h"

#include "presentation/view/AttachedEffectList.h"
#include "sim/ai/Brain.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace
{

constexpr Matrix23 kMirror = Matrix23::Scale({-1.0f, 1.0f});

Matrix23 FindAttachment(const sAttachedEffect& effect, const Sim::cGameItem& owner)
{
    const Sim::sEffectSpawnParams& request = effect.request;
    const StateGraph::cStateGraphInstanceState* graph = owner.GetStateGraph();
    if (effect.HasFlag(Sim::kEffectIgnoreTransform))
    {
        Vect2 position = owner.GetPosition();
        if (graph)
            graph->GetSymbolPosition(request.symbol, request.symbolSkip, Sim::sBoneRef::kAnySlot, position);
        return Matrix23::Translation(position);
    }
    Matrix23 transform;
    const bool found =
        graph && graph->GetSymbolTransform(request.symbol, request.symbolSkip, Sim::sBoneRef::kAnySlot, transform);
    return found ? transform : owner.GetTransform();
}

Vect2 CastSight(const Physics::sGeoQuery& walls, Vect2 from, Vect2 to)
{
    Physics::sGeoQueryHit hit;
    return walls.SegmentCast(from, to, hit) ? hit.point : to;
}

Vect2 CastBody(const Sim::cSimulation& simulation, Vect2 from, Vect2 to, bool ignoreOneWays)
{
    const Physics::cPhysicsWorld* world = simulation.GetPhysicsWorld();
    Physics::sSegmentHit hit;
    const bool isHit =
        world && world->SegmentCast(from, to, hit, ignoreOneWays ? Physics::kEdgeOneWay : Physics::kNoFilter);
    return isHit ? hit.point : to;
}

void AimAtTarget(sAttachedEffect& effect, const Sim::cGameItem& owner, const Matrix23& transform,
                 const Physics::sGeoQuery& walls)
{
    const Sim::sEffectSpawnParams& request = effect.request;
    auto& targets = effect.instance.data.points;
    const Vect2 origin = transform.GetTranslation();
    const auto ahead = [&](float length) { return transform.TransformPoint({length, 0.0f}); };

    if (request.visionIndex != -1 && owner.GetBrain())
    {
        const std::vector<AI::sSenseCone>& cones = owner.GetBrain()->GetSenses().cones;
        if (const auto index = static_cast<std::size_t>(request.visionIndex); index < cones.size())
            targets = {
                CastSight(walls, transform.TransformPoint(cones[index].a), transform.TransformPoint(cones[index].c))};
    }
    else if (request.collisionRange > 0.0f)
        targets = {CastBody(owner.GetSimulation(), origin, ahead(request.collisionRange),
                            effect.HasFlag(Sim::kEffectIgnoreOneWays))};
    else if (request.lineOfSightRange > 0.0f && Physics::PointInAnyRegion(walls, origin))
        targets.clear();
    else if (request.lineOfSightRange > 0.0f)
        targets = {CastSight(walls, origin, ahead(request.lineOfSightRange))};
}

} // namespace

void FollowOwner(sAttachedEffect& effect, const Sim::cGameItem& owner, const Physics::sGeoQuery& walls)
{
    Matrix23 transform = Matrix23::Multiply(effect.request.local, FindAttachment(effect, owner));
    if (effect.HasFlag(Sim::kEffectIgnoreRotation))
        transform = Matrix23::Translation(transform.GetTranslation());
    AimAtTarget(effect, owner, transform, walls);
    if (effect.HasFlag(Sim::kEffectIgnoreFacing) && !owner.IsFacingRight())
        transform = Matrix23::Multiply(kMirror, transform);
    effect.instance.RecordTrailSample(Matrix4::From2D(transform));
}
