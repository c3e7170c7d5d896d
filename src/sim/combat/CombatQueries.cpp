#include "sim/combat/CombatQueries.h"

#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "sim/physics/PhysicsComponent.h"

namespace Sim::Combat
{

std::optional<Physics::sSegmentHit> Cast(const cSimulation& simulation, Vect2 from, Vect2 to,
                                         Physics::EdgeFlags passThrough)
{
    Physics::sSegmentHit hit;
    const Physics::cPhysicsWorld* world = simulation.GetPhysicsWorld();
    return world && world->SegmentCast(from, to, hit, passThrough) ? std::optional(hit) : std::nullopt;
}

bool IsInsideLevel(const cGameItem& item)
{
    return !item.GetPhysics() || item.GetPhysics()->IsInsideLevelBounds();
}

bool IsOnGround(const cGameItem& item)
{
    return item.GetPhysics() && item.GetPhysics()->GetContactKind() == ContactKind::Ground;
}

bool IsInAir(const cGameItem& item)
{
    return item.GetPhysics() && item.GetPhysics()->GetContactKind() == ContactKind::Air;
}

float GetBodyRadius(const cGameItem& item)
{
    const sPhysicsBodyDef* body = item.GetPhysicsAttributes();
    return body ? body->radius : sPhysicsBodyDef().radius;
}

bool IsSameTeam(const cGameItem& first, const cGameItem& second)
{
    return first.State().team == second.State().team;
}

bool HasTypeTag(const cGameItem* item, cHashedString tag)
{
    return item && item->GetAttributes().tags.Contains(tag);
}

bool IsAimTaggable(const cGameItem& item)
{
    const cCombatComponent* combat = item.GetCombat();
    return combat && combat->GetAttributes().canBeAimTagged && !combat->IsDead() && !item.HasStateTag("dead"_hash);
}

Vect2 GetTargetPoint(const cGameItem& item)
{
    return item.GetCombat() ? item.GetCombat()->GetTargetPoint() : item.GetPosition();
}

Vect2 GetViewPointOr(const cGameItem& item, Vect2 fallback)
{
    return item.GetFogOfWar() ? item.GetFogOfWar()->GetViewPoint() : fallback;
}

SimExternalInterface& GetPresentation(const cSimulation& simulation)
{
    static SimExternalInterface none;
    return simulation.GetExternalInterface() ? *simulation.GetExternalInterface() : none;
}

} // namespace Sim::Combat
