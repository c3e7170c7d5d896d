#include "sim/perception/StealthKillTests.h"

#include "sim/ai/Brain.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/physics/PhysicsBodyDef.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsConstants.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Ballistics.h"
#include "util/Geometry.h"
#include "util/Math.h"

#include <cmath>

namespace Sim
{
namespace
{

constexpr float kWidestDropLeft = Math::Radians(-120.0f);
constexpr float kWidestDropRight = Math::Radians(-60.0f);
constexpr float kSlowestPounce = 5.0f * kUnitsPerMetre;
constexpr float kFastestPounce = 30.0f * kUnitsPerMetre;
constexpr float kPounceHeightTolerance = 64.0f;

bool IsClear(const cGameItem& item, Vect2 from, Vect2 to, Physics::EdgeFlags filter)
{
    Physics::sSegmentHit hit;
    return !item.GetSimulation().GetPhysicsWorld()->SegmentCast(from, to, hit, filter);
}

/// Whether the victim's attention spoils the kill. Once begun, any kill but an area kill carries on regardless.
bool IsOnGuard(const cGameItem& victim, const cGameItem& attacker, bool isAreaKill, bool mustBeForgotten)
{
    if (victim.HasStateTag("allowstealthkill"_hash) || (!isAreaKill && attacker.HasStateTag(kStealthKillTag)))
        return false;
    const AI::cBrain& brain = *victim.GetBrain();
    return brain.GetTarget() == &attacker && (mustBeForgotten || !brain.IsTargetLost());
}

bool HasLineOfSight(const cGameItem& victim, const cGameItem& attacker, const sStealthKillKind& record)
{
    if (record.ignoreCollision)
        return true;
    const Physics::EdgeFlags filter = Physics::MakeFilter(record.ignoreOneWays, record.ignoreVents) |
                                      (record.ignoreStairs ? Physics::kEdgeStairs : Physics::kNoFilter);
    for (const Vect2 from : {attacker.GetPosition(), attacker.GetPhysics()->GetSensePoint()})
        for (const Vect2 to : {victim.GetPosition(), victim.GetCombat()->GetTargetPoint()})
            if (IsClear(attacker, from, to, filter))
                return true;
    return false;
}

/// The brush of what the attacker is using, such as the door that he hides behind.
std::int32_t GetUsedBrush(const cGameItem& attacker)
{
    const cGameItem* used = attacker.GetUsable() ? attacker.GetUsable()->GetUsableItem() : nullptr;
    return used && used->GetPhysics() ? used->GetPhysics()->GetAttachedBrushId() : Physics::kNoEntity;
}

bool ShareSurface(const cGameItem& victim, const cGameItem& attacker, const sStealthKillKind& record)
{
    const auto footing = [](const cGameItem& item) {
        return Physics::sSurfacePoint{item.GetPhysics()->GetGroundContactPoint(), item.GetPhysics()->GetGroundEdge()};
    };
    const bool onWall = victim.GetPhysics()->GetContactKind() == ContactKind::Wall;
    const std::int32_t ignoredBrush = record.ignoreCollision ? GetUsedBrush(attacker) : Physics::kNoEntity;
    const auto leadsTo = [&](const cGameItem& from, const cGameItem& to) {
        return attacker.GetSimulation().GetPhysicsWorld()->IsConnectedAlongSurface(
            footing(from), footing(to), onWall ? Physics::kWallLimit : Physics::kGroundLimit, record.maxSegHeight,
            ignoredBrush, true);
    };
    return leadsTo(victim, attacker) || leadsTo(attacker, victim);
}

bool CheckGroundKill(const cGameItem& victim, const cGameItem& attacker, const sStealthKillKind& record)
{
    return attacker.GetPhysics()->IsFacingPoint(victim.GetPosition()) &&
           !IsOnGuard(victim, attacker, false, record.mustBeForgotten) &&
           attacker.GetPosition().DistanceSq(victim.GetPosition()) <= record.maxDistance * record.maxDistance &&
           ShareSurface(victim, attacker, record) && HasLineOfSight(victim, attacker, record);
}

bool IsInKillArea(Vect2 point, const cGameItem& attacker, const sStealthKillKind& record)
{
    const Matrix23 transform = attacker.GetTransform();
    const auto corner = [&](float x, float y) {
        return transform.TransformPoint(record.offset + record.size.MultiplyComponents({x, y}) * 0.5f);
    };
    return Geometry::PointInTriangle(point, corner(1, 1), corner(1, -1), corner(-1, -1)) ||
           Geometry::PointInTriangle(point, corner(1, 1), corner(-1, 1), corner(-1, -1));
}

bool CheckAreaKill(const cGameItem& victim, const cGameItem& attacker, const sStealthKillKind& record)
{
    const bool facesAttacker = victim.GetPhysics()->IsFacingPoint(attacker.GetPosition());
    if (IsOnGuard(victim, attacker, true, false) || (facesAttacker ? record.facingAway : record.facingMe))
        return false;
    return IsInKillArea(victim.GetPosition(), attacker, record) && HasLineOfSight(victim, attacker, record);
}

bool CheckDropKill(const cGameItem& victim, const cGameItem& attacker, const sStealthKillKind& record)
{
    const Vect2 start = attacker.GetPosition();
    const Vect2 landing = GetLandingPoint(victim);
    if (IsOnGuard(victim, attacker, false, false) || start.y < victim.GetPosition().y ||
        start.y - record.distance > landing.y)
        return false;
    const float angle = (landing - start).Angle();
    return angle >= kWidestDropLeft && angle <= kWidestDropRight &&
           IsClear(attacker, start, landing, Physics::kEdgeOneWay);
}

bool CheckPounceKill(const cGameItem& victim, const cGameItem& attacker, const sStealthKillKind& record)
{
    const Vect2 start = attacker.GetPosition();
    const Vect2 landing = GetLandingPoint(victim);
    if (IsOnGuard(victim, attacker, false, false) || landing.y > start.y + record.height * 0.5f ||
        landing.y < start.y - record.drop || std::abs(landing.x - start.x) > record.distance)
        return false;

    Vect2 launch;
    return FindPounceLaunch(attacker, landing, record.height, launch) &&
           IsClear(attacker, start, landing, Physics::kNoFilter);
}

bool IsWithinReach(const cGameItem& victim, const cGameItem& attacker, KillKind kind, const sStealthKillKind& record)
{
    switch (kind)
    {
    case KillKind::Ground:
    case KillKind::Takedown:
        return CheckGroundKill(victim, attacker, record);
    case KillKind::Area:
    case KillKind::LedgeTakedown:
        return CheckAreaKill(victim, attacker, record);
    case KillKind::Drop:
        return CheckDropKill(victim, attacker, record);
    case KillKind::Pounce:
        return CheckPounceKill(victim, attacker, record);
    case KillKind::None:
        break;
    }
    return false;
}

bool IsGrabbableGuard(const cGameItem& item)
{
    const cCombatComponent* combat = item.GetCombat();
    if (!combat || !item.GetBrain() || !item.GetGrapple() || !item.GetPhysics() || !item.IsCharacter())
        return false;
    if (combat->IsDead() || combat->IsUnconscious() || item.HasStateTag("dead"_hash))
        return false;
    return combat->GetAttributes().canBeStealthKilled && item.GetPhysics()->GetContactKind() != ContactKind::Air &&
           !item.GetGrapple()->IsHeld() && item.GetAttributes().grapple->canBeGrappled;
}

} // namespace

bool CanBeStealthKilled(const cGameItem& victim, KillKind kind, const sStealthKillRules& rules)
{
    const bool isTakedown = kind == KillKind::Takedown || kind == KillKind::LedgeTakedown;
    const bool anyGuard = !rules.limitedByScript && (isTakedown ? rules.allowTakedowns : !rules.limitedByCostume);
    return IsGrabbableGuard(victim) && (anyGuard || victim.GetCombat()->GetAttributes().alwaysStealthKill);
}

bool CheckKill(cGameItem& victim, cGameItem& attacker, KillKind kind, const sStealthKillKind& record)
{
    return victim.State().team != attacker.State().team && IsWithinReach(victim, attacker, kind, record) &&
           EvaluateCondition(record.asVictim, Context::Of(victim)) &&
           EvaluateCondition(record.asAttacker, Context::Of(attacker));
}

bool FindPounceLaunch(const cGameItem& attacker, Vect2 landing, float height, Vect2& launch)
{
    const float gravity = Physics::kGravity * attacker.GetPhysicsAttributes()->gravityMultiplier;
    return Ballistics::FindLaunchAngle(attacker.GetPosition(), landing, height, kSlowestPounce, kFastestPounce, gravity,
                                       kPounceHeightTolerance, launch);
}

Vect2 GetLandingPoint(const cGameItem& victim)
{
    return victim.GetTransform().TransformPoint(victim.GetCombat()->GetAttributes().landingTarget);
}

} // namespace Sim
