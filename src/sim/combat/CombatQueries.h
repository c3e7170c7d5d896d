#pragma once

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <optional>

/// What combat and targeting ask of items and of the level. A missing component always gives the harmless answer.
namespace Sim::Combat
{

std::optional<Physics::sSegmentHit> Cast(const cSimulation& simulation, Vect2 from, Vect2 to,
                                         Physics::EdgeFlags passThrough);
bool IsInsideLevel(const cGameItem& item);

/// Calls `bool visit(const sSwingPoint*)` for at least those within the radius, until it answers false.
template <class Visitor>
void ForEachSwingPointNear(const cGameItem& item, float radius, Visitor&& visit)
{
    if (const cAcrobaticsManager* acrobatics = item.GetSimulation().GetAcrobaticsManager())
        acrobatics->GetSwingPointIndex().ForEachInSquare(item.GetPosition(), radius, visit);
}

bool IsOnGround(const cGameItem& item);
bool IsInAir(const cGameItem& item);
float GetBodyRadius(const cGameItem& item);
bool IsSameTeam(const cGameItem& first, const cGameItem& second);
bool HasTypeTag(const cGameItem* item, cHashedString tag);
/// Alive, and of a type that aim snaps to.
bool IsAimTaggable(const cGameItem& item);
/// Where others aim at the item.
Vect2 GetTargetPoint(const cGameItem& item);
/// Where the item looks from, when it reveals the fog of war.
Vect2 GetViewPointOr(const cGameItem& item, Vect2 fallback);

/// The simulation's external interface, or one that shows nothing.
SimExternalInterface& GetPresentation(const cSimulation& simulation);

} // namespace Sim::Combat
