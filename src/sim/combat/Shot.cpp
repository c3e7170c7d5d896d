#include "sim/combat/Shot.h"

#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/RankedItems.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/SimExternalInterface.h"
#include "util/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Sim
{
using namespace Combat;

namespace
{

Matrix23 PlaceAlong(Vect2 position, Vect2 direction)
{
    return Matrix23::FromAxes(direction, direction.Perpendicular(), position);
}

} // namespace

cShot::cShot(cSimulation& owningSimulation, std::shared_ptr<const sShotDef> definition, ItemId shooter, Vect2 from,
             Vect2 along)
    : simulation(&owningSimulation), def(std::move(definition)), shooterId(shooter), origin(from), direction(along),
      pending(def->totalHits != 0)
{
    const Vect2 farCentre = origin + direction * def->maxRange;
    const Vect2 farSide = direction.Perpendicular() * (static_cast<float>(std::tan(def->spread * 0.5)) * def->maxRange);
    const Vect2 nearSide = direction.Perpendicular() * (def->baseWidth * 0.5f);
    halves[0] = {farCentre - farSide, farCentre + farSide, origin + nearSide};
    halves[1] = {farCentre - farSide, origin - nearSide, origin + nearSide};
    bounds = GetTriangleBounds(halves[0]);
    bounds.Extend(origin - nearSide);
}

cGameItem* cShot::GetShooter() const
{
    return simulation->FindGameItem(shooterId);
}

bool cShot::IsInRange(Vect2 position) const
{
    return IsWithinAttackReach(origin.DistanceSq(position), def->maxRange);
}

bool cShot::ShotCanHit(const cGameItem& victim) const
{
    if (!pending || victim.GetId() == shooterId)
        return false;
    if (const cGameItem* shooter = GetShooter(); shooter && !def->canHitOwnTeam && IsSameTeam(*shooter, victim))
        return false;
    return victim.GetCombat() && victim.GetCombat()->AcceptsHitTags(def->damage.tags) && IsInsideLevel(victim);
}

bool cShot::OverlapsTriangle(const Geometry::Triangle& triangle) const
{
    return bounds.Intersects(GetTriangleBounds(triangle)) &&
           (Geometry::TrianglesOverlap(halves[0], triangle) || Geometry::TrianglesOverlap(halves[1], triangle));
}

bool cShot::HasLineTo(const Geometry::Triangle& triangle) const
{
    const auto isClear = [&](Vect2 point) {
        return !Cast(*simulation, origin, point, Physics::kEdgeOneWay | Physics::kEdgeVent);
    };
    return def->ignoreCollision || std::ranges::any_of(triangle, isClear) ||
           isClear(Geometry::GetTriangleCentroid(triangle[0], triangle[1], triangle[2]));
}

void cShot::Resolve(std::span<cCombatComponent* const> combatants)
{
    const std::optional<float> victimDistance = HitCombatants(combatants);
    pending = false;
    if (simulation->GetExternalInterface())
        ShowEffects(victimDistance);
}

std::optional<float> cShot::HitCombatants(std::span<cCombatComponent* const> combatants) const
{
    cRankedItems targets;
    const std::uint32_t tick = simulation->GetTickCount();
    for (cCombatComponent* combat : combatants)
        if (!combat->IsDead() && !combat->IsKnownToBeOutside(bounds, tick) && combat->GetItem().IsActive() &&
            combat->TestShot(*this))
            targets.Add(combat->GetItem(), (combat->GetItem().GetPosition() - origin).Dot(direction));

    std::optional<float> victimDistance;
    std::int32_t budget = def->totalHits;
    for (const auto& [target, distance] : targets)
    {
        if (budget <= 0)
            break;
        if (IsBlockedBy(*target))
            target->SendStateGraphEvent("blockedshot"_hash);
        else
        {
            Hit(*target, distance);
            victimDistance = victimDistance.value_or(distance);
        }
        if (target->GetCombat()->GetAttributes().consumesShot)
            --budget;
    }
    return victimDistance;
}

bool cShot::IsBlockedBy(const cGameItem& target) const
{
    return target.HasStateTag("blockingshot"_hash) &&
           target.GetTransform().TransformVector({1.0f, 0.0f}).Dot(origin - target.GetPosition()) >= 0.0f;
}

void cShot::Hit(cGameItem& target, float distance) const
{
    target.GetCombat()->ApplyShotHit(*this);
    if (const cGameItem* shooter = GetShooter(); shooter && shooter->GetCombat())
        shooter->GetCombat()->OnShotLanded(target, *this);
    SpawnSquib(&target, origin + direction * distance);
}

void cShot::ShowEffects(std::optional<float> victimDistance) const
{
    const cGameItem* tracerOwner = def->tracer.IsEmpty() ? nullptr : GetShooter();
    if (!tracerOwner && (victimDistance || def->levelSquibs.empty()))
        return;

    const auto wall = Cast(*simulation, origin, origin + direction * def->maxRange, Physics::kEdgeOneWay);
    const float wallDistance = wall ? origin.Distance(wall->point) : FLT_MAX;
    if (tracerOwner && def->minTracerDistance <= std::min(wallDistance, victimDistance.value_or(FLT_MAX)))
        SpawnTracer(*tracerOwner, std::min(def->maxTracerDistance, victimDistance.value_or(wallDistance)));
    if (wall && !victimDistance)
        SpawnSquib(nullptr, wall->point);
}

void cShot::SpawnTracer(const cGameItem& shooter, float end) const
{
    const Vect2 heading = direction.Normalized();
    sEffectSpawnParams tracer;
    tracer.effect = def->tracer.GetId();
    tracer.layer = shooter.State().layer;
    tracer.depth = shooter.State().depth;
    if (!shooter.IsFacingRight())
        tracer.flags |= kEffectMirrored;

    SimExternalInterface& presentation = GetPresentation(*simulation);
    if (def->tracerBeam)
    {
        const Vect2 endPoint = origin + heading * end;
        tracer.attachment = Matrix23::Translation(origin);
        presentation.SetEffectPoints(presentation.SpawnEffect(tracer), {&endPoint, 1});
        return;
    }
    const float length = Util::RandomRange(simulation->GetRandom(), def->minTracerDistance, end);
    tracer.attachment = PlaceAlong(origin + heading * length, heading);
    presentation.SpawnEffect(tracer);
}

void cShot::SpawnSquib(const cGameItem* item, Vect2 position) const
{
    const auto& choices = !item ? def->levelSquibs : item->IsCharacter() ? def->characterSquibs : def->objectSquibs;
    if (choices.empty() || !simulation->GetExternalInterface())
        return;

    sEffectSpawnParams squib;
    squib.effect = choices[Util::RandomIndex(simulation->GetRandom(), choices.size())].GetId();
    squib.attachment = PlaceAlong(position, direction);
    if (item)
    {
        squib.ownerId = item->GetId();
        squib.layer = item->State().layer;
        squib.depth = item->State().depth;
    }
    simulation->GetExternalInterface()->SpawnEffect(squib);
}

} // namespace Sim
