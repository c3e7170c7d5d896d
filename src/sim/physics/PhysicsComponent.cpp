#include "sim/physics/PhysicsComponent.h"

#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/physics/Geo.h"
#include "sim/physics/PathFollowingController.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Log.h"

#include <cmath>
#include <utility>

namespace Sim
{
namespace
{

constexpr cHashedString kDropThroughTag{0xB879A2F7u}; ///< Passes one-way edges and stairs alike.
constexpr cHashedString kSteepGroundTag{0xB0BF29DAu}; ///< Walls behind the item can support it too.
constexpr cHashedString kClingToAnySlopeTag{0x4A7196EDu};
constexpr cHashedString kStopAtLedgeTag{0x1A4F2211u};

constexpr float kDropDistance = 1024.0f;
constexpr float kBuriedDepth = 256.0f;
/// From here on floats are too coarse for collision to work.
constexpr float kFarAway = 524288.0f;

cHashedString ContactEvent(ContactKind kind)
{
    switch (kind)
    {
    case ContactKind::Ground:
        return "onland"_hash;
    case ContactKind::Wall:
        return "onattachtowall"_hash;
    case ContactKind::Ceiling:
        return "onattachtoceiling"_hash;
    default:
        return "onfall"_hash;
    }
}

cHashedString BounceEvent(Vect2 normal)
{
    if (normal.y < 0.0f)
        return "bounceceiling"_hash;
    return Physics::SlopeAngle(normal) < Physics::kGroundLimit ? "bounceground"_hash : "bouncewall"_hash;
}

} // namespace

cPhysicsComponent::cPhysicsComponent(cGameItem& item)
    : cGameItemComponent(item), def(*item.GetPhysicsAttributes()), world(*item.GetSimulation().GetPhysicsWorld()),
      ignoreCollision(!def.collides)
{
}

cPhysicsComponent::~cPhysicsComponent()
{
    ClearAttachedBrush();
}

void cPhysicsComponent::Start()
{
    OnItemDestroyed();
    thrust = {};
    body = world.AddDynamicObject({.gravity = OwnGravity(),
                                   .radius = def.radius,
                                   .groundFriction = def.groundFriction,
                                   .bounceFraction = def.groundBounceFraction,
                                   .lateralBounceFraction = def.lateralBounceFraction,
                                   .bounceSpeedThreshold = def.bounceSpeedThreshold,
                                   .wallLimit = Physics::kWallLimit,
                                   .mass = def.mass,
                                   .ledgeWatchDistance = def.ledgeWatchDistance,
                                   .followsBrush = def.followsBrush,
                                   .fixed = IsFixed(),
                                   .ignoreOneWay = def.ignoreOneWayPlatforms,
                                   .ignoreVents = def.ignoreVents});
    body->ownerItemId = GetItem().GetId();
    retiredBody.reset();
}

void cPhysicsComponent::OnItemDestroyed()
{
    if (!body || retiredBody)
        return;
    RemoveDynamicBrush();
    retiredBody = world.RemoveDynamicObject(body->GetId());
}

void cPhysicsComponent::OnItemActivated()
{
    if (retiredBody)
        return;
    world.ActivateBody(*body);
    body->paused = GetItem().IsFrozen();
    SyncBodyFlags();
}

void cPhysicsComponent::OnItemDeactivated()
{
    world.DeactivateBody(*body);
}

void cPhysicsComponent::SaveState(QuickSave::sItemSnapshot& record) const
{
    record.position = body->position;
    record.facingRight = body->facingRight;
}

void cPhysicsComponent::RestoreState(const QuickSave::sItemSnapshot& record)
{
    SetPosition(record.position, false);
    SetFacingRight(record.facingRight);
}

void cPhysicsComponent::PreUpdate()
{
    SyncBodyFlags();
    body->paused = GetItem().IsFrozen() || !GetItem().IsActive();

    Vect2 force{body->facingRight ? thrust.x : -thrust.x, thrust.y};
    if (def.dragCoefficient < 0.0f)
    {
        const Vect2 velocity = body->velocity;
        force += (velocity * def.dragCoefficient).MultiplyComponents({std::abs(velocity.x), std::abs(velocity.y)});
    }
    body->force += force;

    // The world has already moved the body, and a transform that was dirty is rebuilt at the new place.
    const Matrix23& current = GetTransform();
    previousTransform = Matrix23::FromAxes(current.TransformVector({1.0f, 0.0f}), current.TransformVector({0.0f, 1.0f}),
                                           body->startPosition);
}

void cPhysicsComponent::SyncBodyFlags()
{
    const cGameItem& item = GetItem();
    Physics::sBodyDef& flags = body->def;

    const bool dropsThrough = item.HasStateTag(kDropThroughTag);
    const bool ignoreOneWay =
        def.ignoreOneWayPlatforms || dropsThrough || item.HasStateTag("ignoreonewayplatforms"_hash);
    if (std::exchange(flags.ignoreOneWay, ignoreOneWay) != ignoreOneWay)
        body->trajectory.Reset();

    flags.ignoreVents = def.ignoreVents || item.HasStateTag("ignoreventplatforms"_hash);
    flags.hardBounces = item.HasStateTag("canbounce"_hash);
    flags.sideGroundLimit = item.HasStateTag(kSteepGroundTag) ? Physics::kWallLimit : Physics::kGroundLimit;
    flags.clingsToAnySlope = item.HasStateTag(kClingToAnySlopeTag);
    flags.stairsUp = stairsUp;
    flags.stairsDown = stairsDown;
    flags.stairsWithoutEarlierContact = !dropsThrough && !item.HasStateTag("ignorestairs"_hash);
    flags.mayLeaveLevelBounds = def.ignoreBounds;
    flags.walksOffLedges = !item.HasStateTag(kStopAtLedgeTag);
    flags.collides = !ignoreCollision && !IsParked();
    flags.clingsToUntaggedCeilings = item.HasStateTag("sticktoground"_hash);
    SyncTether();
}

void cPhysicsComponent::SyncTether()
{
    const cGameItem* other = tetherId != kNoItem ? GetSimulation().FindGameItem(tetherId) : nullptr;
    body->def.rail = other != nullptr;
    if (other)
    {
        body->def.railCentre = other->GetPosition();
        body->def.railDistance = tetherRange;
    }
}

void cPhysicsComponent::SetTether(const cGameItem* other, float range)
{
    if (const cGameItem* previous = GetSimulation().FindGameItem(tetherId); previous && previous->GetPhysics())
    {
        previous->GetPhysics()->tetherId = kNoItem;
        previous->GetPhysics()->tetherRange = 0.0f;
    }
    tetherId = other ? other->GetId() : kNoItem;
    tetherRange = range;
}

void cPhysicsComponent::Update(float dt)
{
    lastDt = dt;
    if (GetItem().IsHeld())
    {
        body->def.collides = false;
        return;
    }

    UpdateMotionController(dt);
    const ContactKind kind = FindContactKind();
    if (GetItem().GetAttributes().hasCollisionRegions)
        UpdateDynamicBrush();
    ReportContactKind(kind);
    ReportCollisions();
    UpdateAngle(dt);
    CheckFallOut();
    if (move.active)
        UpdateMoveTo(dt);
    if (IsPushing())
        PushNearbyCharacters();
    TakeLayerFromGround();
    LogIfFarAway();
}

void cPhysicsComponent::UpdateMotionController(float dt)
{
    // The copy keeps alive a controller that removes itself.
    if (const std::shared_ptr<cMotionController> running = controller)
        running->Update(dt, GetItem());
}

void cPhysicsComponent::SetMotionController(std::unique_ptr<cMotionController> next)
{
    if (const std::shared_ptr<cMotionController> previous = std::exchange(controller, nullptr))
        previous->Detach(GetItem());
    controller = std::move(next);
    body->def.fixed = IsFixed();
    if (const std::shared_ptr<cMotionController> attaching = controller)
        attaching->Attach(GetItem());
}

cPathFollowingController* cPhysicsComponent::GetPathFollower() const
{
    const bool follows = controller && controller->GetType() == MotionType::PathFollowing;
    return follows ? static_cast<cPathFollowingController*>(controller.get()) : nullptr;
}

ContactKind cPhysicsComponent::FindContactKind() const
{
    if (!body->supported)
        return ContactKind::Air;
    const float slope = Physics::SlopeAngle(body->support.normal);
    if (slope < Physics::kGroundLimit)
        return ContactKind::Ground;
    return slope > Physics::kWallLimit ? ContactKind::Ceiling : ContactKind::Wall;
}

void cPhysicsComponent::SuppressContactEvents(bool suppress)
{
    forceContactEvent |= suppressContactEvents && !suppress;
    suppressContactEvents = suppress;
}

void cPhysicsComponent::ReportContactKind(ContactKind kind)
{
    contactChanged = !suppressContactEvents && (kind != contactKind || forceContactEvent);
    if (!contactChanged)
        return;

    forceContactEvent = false;
    contactKind = kind;
    if (kind != ContactKind::Air)
        body->def.timeWarp.keys.clear();
    GetItem().SendStateGraphEvent(ContactEvent(kind));
    if (kind == ContactKind::Wall)
        SetFacingRight(body->support.normal.x < 0.0f);
}

void cPhysicsComponent::ReportCollisions()
{
    cGameItem& item = GetItem();
    for (const Physics::sImpact& impact : body->impacts)
        item.SendStateGraphEvent(BounceEvent(impact.normal));
    if (!std::exchange(wasSqueezed, body->squeezed) && body->squeezed)
        item.SendStateGraphEvent("oncrushed"_hash);
    if (body->atLedge != body->wasAtLedge)
        item.SendStateGraphEvent(body->atLedge ? "onreachledge"_hash : "onleaveledge"_hash);
}

void cPhysicsComponent::CheckFallOut()
{
    const float bottom = GetSimulation().GetLevelBounds().min.y;
    if (def.fixed || def.ignoreBounds || !(body->startPosition.y >= bottom && body->position.y < bottom))
        return;

    cGameItem& item = GetItem();
    if (cCombatComponent* combat = item.GetCombat())
        combat->SetDeadWithoutEvent();
    item.SendStateGraphEvent("falloutofbounds"_hash);
    GetSimulation().SendEvent(
        cDeathEvent(GetSimulation(), item.GetId(), body->position, DeathCause::FellOutOfLevel, kNoItem));
}

void cPhysicsComponent::TakeLayerFromGround()
{
    const Physics::sGeoEdge* ground = FindGroundEdge();
    if (!ground)
        return;
    DrawLayer& layer = GetItem().State().layer;
    if (ground->tags.Contains("fg"_hash))
        layer = DrawLayer::Front;
    else
        layer = ground->tags.Contains("bg"_hash) ? DrawLayer::Back : DrawLayer::Middle;
}

void cPhysicsComponent::LogIfFarAway() const
{
    const Vect2 position = body->position;
    if (std::abs(position.x) >= kFarAway || std::abs(position.y) >= kFarAway)
    {
        LogInfo(LogChannel::Game, "DUDE %s( %f, %f ), v=(%f,%f)", GetItem().GetAttributes().name.c_str(), position.x,
                position.y, body->velocity.x, body->velocity.y);
    }
}

void cPhysicsComponent::SetPosition(Vect2 point, bool sweep)
{
    SyncBodyFlags();
    const Physics::EdgeFlags filter = Physics::MakeFilter(body->def.ignoreOneWay, false);
    if (Physics::sSegmentHit hit; sweep && world.SegmentCast(body->position, point, hit, filter, dynamicBrushId))
        point = hit.point - (point - body->position).Normalized() * def.radius;
    body->Teleport(point);
    LogIfFarAway();

    const ContactKind kind = FindContactKind();
    forceContactEvent |= kind != contactKind;
    contactKind = kind;
    transformDirty = true;
}

void cPhysicsComponent::DropToGround(Vect2 point)
{
    Physics::sSegmentHit hit;
    if (world.SegmentCast(point, point - Vect2{0.0f, kDropDistance}, hit) ||
        world.SegmentCast(point + Vect2{0.0f, kBuriedDepth}, point, hit))
        SetPosition(hit.point + Vect2{0.0f, def.radius}, false);
}

void cPhysicsComponent::ScaleVelocity(float factor)
{
    body->velocity *= factor;
    body->groundSpeed *= factor;
}

Vect2 cPhysicsComponent::OwnGravity() const
{
    return {0.0f, -gravityScale * Physics::kGravity * def.gravityMultiplier};
}

void cPhysicsComponent::SetGravityScale(float scale)
{
    if (Math::IsNearZero(scale - gravityScale))
        return;
    gravityScale = scale;
    body->def.gravity = OwnGravity();
}

void cPhysicsComponent::SetIgnoreGravity(bool ignore)
{
    body->def.gravity = ignore ? Vect2{} : OwnGravity();
}

} // namespace Sim
