#include "sim/ai/Brain.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"
#include "sim/physics/PlacedEdge.h"
#include "sim/scripting/actions/ActionKit.h"
#include "sim/scripting/actions/ItemSearch.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Sim
{
namespace
{

enum class WarpTarget
{
    Stop = 0,
    DeadTeamMate = 1,
    TaggedProp = 2,
    KillTarget = 3,
    GroundEnd = 4,
    WallEnd = 5,
    PointOnEdge = 6,
    Usable = 7,
    User = 8,
    JumpTakeOff = 9,
};

bool CanWalkTo(const cPhysicsComponent* walker, const cPhysicsComponent* goal)
{
    return walker && walker->IsEdgeReachable({goal->GetPosition(), goal->GetSupportEdge()});
}

/// A prop that rests on nothing, as fixed ones do, is reached on the ground below it.
bool CanWalkToProp(const cPhysicsComponent& walker, const cPhysicsComponent* prop)
{
    if (!prop)
        return false;
    if (prop->GetSupportEdge().IsValid())
        return CanWalkTo(&walker, prop);
    Physics::sSurfacePoint below;
    return walker.RayCastDown(prop->GetPosition(), below) && walker.IsEdgeReachable(below);
}

/// Slides the subject along its surface into the place that an animation expects.
struct cDoGroundWarpAction final : BodyAction
{
    static constexpr sKeyDecl kKeys[] = {{"maxdist", KeyKind::Number}, {"targetdist", KeyKind::Number},
                                         {"maxtime", KeyKind::Number}, {"turntoface", KeyKind::Flag},
                                         {"tag", KeyKind::Name},       {"target", KeyKind::Number}};

    float maxDistance = 0.0f;
    float targetDistance = 0.0f; ///< For `PointOnEdge`, the fraction of the edge.
    float maxTime = 0.0f;
    bool turnToFace = false;
    cHashedString tag;
    WarpTarget target = WarpTarget::Stop;

    void Load(ActionKeys& keys) override
    {
        keys.Read("maxdist", maxDistance);
        keys.Read("targetdist", targetDistance);
        keys.Read("maxtime", maxTime);
        keys.Read("turntoface", turnToFace);
        keys.Read("tag", tag);
        keys.ReadUpTo("target", target, WarpTarget::JumpTakeOff);
    }

    void DoTo(cPhysicsComponent& physics, const Context&) const override;

    const cGameItem* FindItem(const cGameItem& subject) const;
    std::optional<Vect2> FindPoint(const cPhysicsComponent& physics) const;
    std::optional<Vect2> FindPointNearGroundEnd(const cPhysicsComponent& physics) const;
    std::optional<Vect2> FindPointNearWallEnd(const cPhysicsComponent& physics) const;
    std::optional<Vect2> FindPointOnEdge(const cPhysicsComponent& physics) const;
};

void cDoGroundWarpAction::DoTo(cPhysicsComponent& physics, const Context&) const
{
    const cGameItem& subject = physics.GetItem();
    if (target == WarpTarget::Stop)
        physics.StopMove();
    else if (const cGameItem* item = FindItem(subject); item && IsWithin(subject, maxDistance, item->GetPosition()))
    {
        if (turnToFace)
            physics.FacePoint(item->GetPosition());
        physics.StartMoveToItem(*item, targetDistance, maxTime, false);
    }
    else if (const std::optional<Vect2> point = FindPoint(physics))
    {
        if (turnToFace)
            physics.FacePoint(*point);
        physics.StartMoveToPoint(*point, 0.0f, maxTime, false);
    }
}

const cGameItem* cDoGroundWarpAction::FindItem(const cGameItem& subject) const
{
    switch (target)
    {
    case WarpTarget::DeadTeamMate:
        return FindFirstWithin(subject, maxDistance, [&](const cGameItem& item) {
            return IsDeadTeamMate(subject, item) && CanWalkTo(item.GetPhysics(), subject.GetPhysics());
        });
    case WarpTarget::TaggedProp:
        return FindFirstWithin(subject, maxDistance, [&](const cGameItem& item) {
            return item.IsProp() && item.GetAttributes().tags.Contains(tag) &&
                   CanWalkToProp(*subject.GetPhysics(), item.GetPhysics());
        });
    case WarpTarget::KillTarget:
        return subject.GetStealth() ? subject.GetStealth()->GetKillTarget() : nullptr;
    case WarpTarget::Usable:
        return subject.GetUsable() ? subject.GetUsable()->GetUsableItem() : nullptr;
    case WarpTarget::User:
        return subject.GetUsable() ? subject.GetUsable()->GetUserItem() : nullptr;
    default:
        return nullptr;
    }
}

std::optional<Vect2> cDoGroundWarpAction::FindPoint(const cPhysicsComponent& physics) const
{
    switch (target)
    {
    case WarpTarget::GroundEnd:
        return FindPointNearGroundEnd(physics);
    case WarpTarget::WallEnd:
        return FindPointNearWallEnd(physics);
    case WarpTarget::PointOnEdge:
        return FindPointOnEdge(physics);
    case WarpTarget::JumpTakeOff: {
        const AI::cBrain* brain = physics.GetItem().GetBrain();
        if (brain && IsWithin(physics.GetItem(), maxDistance, brain->GetJumpTakeOff()))
            return brain->GetJumpTakeOff();
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<Vect2> cDoGroundWarpAction::FindPointNearGroundEnd(const cPhysicsComponent& physics) const
{
    for (const bool behind : {false, true})
    {
        const std::optional<float> run = physics.GetDistanceToEdge(behind);
        if (!run || *run >= maxDistance)
            continue;
        // A quarter turn of the normal points left on a floor, and right on a ceiling.
        const bool endsOnTheRight = physics.IsFacingRight() != behind;
        const bool onCeiling = physics.GetContactKind() == ContactKind::Ceiling;
        const float retreat = endsOnTheRight != onCeiling ? targetDistance - *run : *run - targetDistance;
        return physics.GetPosition() + physics.GetGroundNormal().Perpendicular() * retreat;
    }
    return std::nullopt;
}

std::optional<Vect2> cDoGroundWarpAction::FindPointNearWallEnd(const cPhysicsComponent& physics) const
{
    if (physics.GetContactKind() != ContactKind::Wall)
        return std::nullopt;
    const float above = physics.GetWallRunDistanceA();
    const float below = physics.GetWallRunDistanceB();
    if (above < maxDistance)
        return physics.GetPosition() - Vect2{0.0f, std::min(below, targetDistance - above)};
    if (below < maxDistance)
        return physics.GetPosition() + Vect2{0.0f, std::min(above, targetDistance - below)};
    return std::nullopt;
}

std::optional<Vect2> cDoGroundWarpAction::FindPointOnEdge(const cPhysicsComponent& physics) const
{
    const Physics::sPlacedEdge ground = physics.GetWorld().PlaceEdge(physics.GetGroundEdge());
    if (!ground)
        return std::nullopt;
    const float way = ground.edge->length * (std::clamp(targetDistance, 0.0f, 1.0f) - physics.Body().support.parameter);
    if (std::abs(way) >= maxDistance)
        return std::nullopt;
    return physics.GetPosition() + ground.Direction() * way;
}

} // namespace

void RegisterGroundWarpAction(SimActionFactory& factory)
{
    factory.Add<cDoGroundWarpAction>("groundwarp");
}

} // namespace Sim
