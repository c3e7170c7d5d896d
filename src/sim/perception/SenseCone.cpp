#include "sim/perception/SenseCone.h"

#include "sim/ai/AIAttributes.h"
#include "sim/combat/CombatQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/perception/LightCone.h"
#include "sim/perception/LightingComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Geometry.h"
#include "util/LuaObject.h"
#include "util/Math.h"
#include "util/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace AI
{
namespace
{

using Sim::cGameItem;
using Sim::OcclusionMode;

constexpr cHashedString kSeenInTheDarkTag{0x9BC0DF15};
constexpr float kTripDistanceSq = 10.0f * 10.0f;
constexpr float kDrawnEdgeIntensity = 0.15f;
constexpr Colour32 kDrawnColour{0xC8, 0xC8, 0xFF, 0xFF};

/// An arc in the world.
struct sArc
{
    Vect2 apex;
    Vect2 axis; ///< Its length is the range.
    float halfAngle;
};

/// An arc that opens across the backward axis has its first edge's angle wrapped past pi; it is unwrapped here.
sArc PlaceArc(const sSenseCone& cone)
{
    const float low = cone.d.Angle();
    float high = cone.c.Angle();
    if (high < low)
        high += Math::kTwoPi;
    const Vect2 axis = cone.frame.TransformVector(Vect2::FromAngle((high + low) * 0.5f)) * cone.c.Length();
    return {cone.frame.TransformPoint(cone.a), axis, (high - low) * 0.5f};
}

/// The points at which a cone looks for an item. Where the item lacks one, its position stands in.
struct sTargetPoints
{
    explicit sTargetPoints(const cGameItem& item)
        : body(item.GetPosition()), aim(Sim::Combat::GetTargetPoint(item)),
          sense(item.GetPhysics() ? item.GetPhysics()->GetSensePoint() : body)
    {
    }

    template <class Test>
    bool Any(Test test) const
    {
        return test(aim) || test(body) || test(sense);
    }

    Vect2 body;
    Vect2 aim;
    Vect2 sense;
};

/// What can block one cone's view. It is gathered only once a line has to be tested.
class cSightBlockers
{
public:
    cSightBlockers(const Sim::cSimulation& level, OcclusionMode oneWays, bool vents, cHashedString ignoredOccluders)
        : simulation(level), mode(oneWays), passesVents(vents), occluderException(ignoredOccluders)
    {
    }

    bool IsLineClear(Vect2 from, Vect2 to) { return Physics::IsSegmentClear(Query(), from, to); }
    bool IsInside(Vect2 point) { return Physics::PointInAnyRegion(Query(), point); }
    bool HasSightLine(Vect2 eye, Vect2 point) { return IsLineClear(eye, point) && !IsInside(eye); }

private:
    const Physics::sGeoQuery& Query()
    {
        if (!query)
            query.emplace().CollectAround(simulation, mode == OcclusionMode::Block, mode == OcclusionMode::Ignore,
                                          passesVents, occluderException);
        return *query;
    }

    const Sim::cSimulation& simulation;
    OcclusionMode mode;
    bool passesVents;
    cHashedString occluderException;
    std::optional<Physics::sGeoQuery> query;
};

bool IsBrightEnough(const cGameItem& target, bool staticLightIsEnough)
{
    const Sim::LightingComponent* lighting = target.GetLighting();
    if (!lighting || target.GetAttributes().tags.Contains(kSeenInTheDarkTag))
        return true;
    return staticLightIsEnough ? lighting->IsLit() : lighting->GetLitState() == Sim::LitState::Lit;
}

bool QuadSees(const sSenseCone& cone, const cGameItem& target, float visibility, cSightBlockers& blockers)
{
    const Vect2 nearA = cone.frame.TransformPoint(cone.a);
    const Vect2 nearB = cone.frame.TransformPoint(cone.b);
    const Vect2 farA = cone.frame.TransformPoint(cone.c * visibility);
    const Vect2 farB = cone.frame.TransformPoint(cone.d * visibility);
    return sTargetPoints(target).Any([&](Vect2 point) {
        const bool inside =
            Geometry::PointInTriangle(point, farA, farB, nearA) || Geometry::PointInTriangle(point, nearB, farB, nearA);
        return inside && blockers.HasSightLine((nearA + nearB) * 0.5f, point);
    });
}

bool ArcSees(const sSenseCone& cone, const cGameItem& target, float visibility, cSightBlockers& blockers)
{
    const sArc arc = PlaceArc(cone);
    return sTargetPoints(target).Any([&](Vect2 point) {
        return Sim::IsInCone(point, arc.apex, arc.axis * visibility, arc.halfAngle) &&
               (blockers.IsLineClear(point, arc.apex) || blockers.IsInside(point));
    });
}

/// Where on a trip line the target stands, or has passed since the owner last looked.
std::optional<Vect2> FindTripPoint(Vect2 start, Vect2 end, const cGameItem& target, float lookInterval)
{
    const sTargetPoints points(target);
    if (const std::optional<Vect2> crossing = Geometry::FindCrossing(start, end, points.body, points.sense))
        return crossing;
    for (const Vect2 point : {points.aim, points.sense})
    {
        const Vect2 nearest = Geometry::ClosestPointOnSegment(point, start, end);
        if (nearest.DistanceSq(point) < kTripDistanceSq)
            return nearest;
    }

    const Sim::cPhysicsComponent* physics = target.GetPhysics();
    if (!physics || !physics->GetVelocity().DiffersFrom({}))
        return std::nullopt;
    Vect2 before = physics->Body().startPosition;
    if (before.DistanceSq(points.aim) < Math::kEpsilon)
        before = points.aim - physics->GetVelocity() * lookInterval;
    return Geometry::FindCrossing(start, end, before, points.aim);
}

bool SegmentSees(const sSenseCone& cone, const cGameItem& owner, const cGameItem& target, cSightBlockers& blockers)
{
    const float interval = owner.GetAttributes().ai->visionUpdate;
    const Vect2 start = cone.frame.TransformPoint(cone.a);
    const std::optional<Vect2> trip = FindTripPoint(start, cone.frame.TransformPoint(cone.c), target,
                                                    Math::IsNearZero(interval) ? kTickSeconds : interval);
    return trip && blockers.HasSightLine(start, *trip);
}

void LoadShape(const LuaObject& table, sSenseCone& cone)
{
    const Vect2 offset = table.GetOr("offset", Vect2{});
    const float range = table.GetOr("range", 0.0f);
    const float halfAngle = table.GetOr("angle", 0.0f) * 0.5f;
    float rotation = 0.0f;
    float base = 0.0f;
    cone.a = offset;
    if (!table.Get("rotation", rotation))
    {
        cone.shape = ConeShape::Segment;
        cone.c = offset + Vect2{range, 0.0f};
    }
    else if (table.Get("base", base))
    {
        const Vect2 ahead = Vect2::FromAngle(rotation);
        const Vect2 nearSide = ahead.Perpendicular() * (base * 0.5f);
        const Vect2 farSide = ahead.Perpendicular() * (std::tan(halfAngle) * std::abs(range) + base * 0.5f);
        cone.shape = ConeShape::Quad;
        cone.a = offset + nearSide;
        cone.b = offset - nearSide;
        cone.c = offset + ahead * range + farSide;
        cone.d = offset + ahead * range - farSide;
    }
    else
    {
        cone.shape = ConeShape::Arc;
        cone.c = Vect2::FromAngle(rotation + halfAngle) * range;
        cone.d = Vect2::FromAngle(rotation - halfAngle) * range;
    }
}

} // namespace

bool sSenseCone::Load(const LuaObject& table)
{
    const std::optional<OcclusionMode> mode = Sim::OcclusionModeFromName(table.GetHash("oneways"));
    if (!mode)
        return false;
    oneWays = *mode;
    peripheral = table.GetOr("peripheral", false);
    nightVision = table.GetOr("nightvision", false);
    detectMovement = table.GetOr("detectmovement", false);
    isRendered = table.GetOr("isrendered", false);
    symbol = table.GetHash("symbol");
    occluderException = table.GetHash("xocclude");
    LoadShape(table, *this);
    return true;
}

void sSenseCone::Scale(float factor)
{
    for (Vect2* point : {&a, &b, &c, &d})
        *point *= factor;
}

const Matrix23& sSenseCone::GetFrame(cGameItem& owner)
{
    if (!symbol || !owner.GetStateGraph() ||
        !owner.GetStateGraph()->GetSymbolTransform(symbol, 0, Sim::sBoneRef::kAnySlot, frame))
        frame = owner.GetTransform();
    return frame;
}

bool sSenseCone::Test(cGameItem& owner, cGameItem& target, OcclusionMode defaultOneWays, bool passesVents,
                      bool staticLightIsEnough) const
{
    if (originBlocked)
        return false;
    cSightBlockers blockers(owner.GetSimulation(), oneWays == OcclusionMode::Default ? defaultOneWays : oneWays,
                            passesVents, occluderException);
    if (shape == ConeShape::Segment)
        return SegmentSees(*this, owner, target, blockers);
    if (!nightVision && !IsBrightEnough(target, staticLightIsEnough))
        return false;

    const float visibility = target.GetStealth() && !peripheral ? target.GetStealth()->GetGuardVisionBonus() : 1.0f;
    return shape == ConeShape::Quad ? QuadSees(*this, target, visibility, blockers)
                                    : ArcSees(*this, target, visibility, blockers);
}

Sim::sLightCone sSenseCone::MakeRenderCone() const
{
    const sArc arc = PlaceArc(*this);
    Sim::sLightCone cone = Sim::MakeLightCone(arc.axis, arc.apex, arc.halfAngle);
    cone.edgeIntensity = kDrawnEdgeIntensity;
    cone.apexIntensity = 0.0f;
    cone.colour = kDrawnColour;
    return cone;
}

} // namespace AI
