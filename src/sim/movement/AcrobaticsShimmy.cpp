// Ledges, ladders and zip lines.
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/Holding.h"
#include "sim/movement/MovementNames.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsConstants.h"

#include <algorithm>
#include <cmath>

namespace Sim
{
namespace
{

constexpr cHashedString kFaceLadderTag{0x81B56179};
constexpr float kLadderReach = kUnitsPerMetre;
constexpr float kAlongLadderCosine = 0.9659258f; // 15 degrees
constexpr float kMinZipEntrySpeed = 5.0f * kUnitsPerMetre;
constexpr float kMaxZipEntrySpeed = 10.0f * kUnitsPerMetre;
constexpr float kZipAcceleration = 0.25f * Physics::kGravity;
constexpr float kMaxDriftSq = 1.0f;

bool RunsDownToTheRight(const LineSegment& segment)
{
    return segment.start.x < segment.end.x ? segment.end.y < segment.start.y : segment.start.y < segment.end.y;
}

} // namespace

const sShimmyNode* cAcrobaticsComponent::GetShimmyNode() const
{
    const cAcrobaticsManager* manager = GetSimulation().GetAcrobaticsManager();
    return manager ? manager->FindShimmyNode(shimmyId) : nullptr;
}

void cAcrobaticsComponent::SetShimmySpeed(float speed)
{
    if (const sShimmyNode* node = GetShimmyNode())
        Physics().Body().velocity =
            node->segment.direction * (node->IsVertical() || Physics().IsFacingRight() ? speed : -speed);
}

void cAcrobaticsComponent::LetGoOfShimmy()
{
    shimmyId = kNoAcrobaticNode;
    SetBodyCarried(GetItem(), false);
}

bool cAcrobaticsComponent::CanStartShimmy() const
{
    return !IsShimmying() && IsFreeInAir() && GetItem().HasStateTag(Movement::kCanShimmyTag) &&
           !GetItem().HasStateTag("noshimmy"_hash);
}

void cAcrobaticsComponent::TryGrabShimmy()
{
    const cAcrobaticsManager* manager = GetSimulation().GetAcrobaticsManager();
    if (!manager)
        return;

    AABB box = AABB::FromCentre(Physics().GetPosition(), {kLadderReach, kLadderReach});
    for (const Vect2 offset : {Attributes().ladderGrabOffset, Attributes().shimmyGrabOffset})
    {
        const LineSegment path = GetPathOf(offset);
        box.Extend(path.start);
        box.Extend(path.end);
    }

    // Every node is asked in turn, near or not: a ladder's condition may draw random numbers, and how many it draws
    // must not depend on where the character is. Only the geometry is left to the nodes in reach.
    const std::vector<AcrobaticNodeId> near = manager->FindShimmyNodes(box);
    auto nextNear = near.begin();
    for (const sShimmyNode& node : manager->GetShimmyNodes())
    {
        const bool inReach = nextNear != near.end() && *nextNear == node.id;
        nextNear += inReach ? 1 : 0;
        if (MayGrabShimmy(node) && inReach && CanGrabShimmy(node))
            return GrabShimmy(node);
    }
}

bool cAcrobaticsComponent::MayGrabShimmy(const sShimmyNode& node) const
{
    const sAcrobaticsAttributes& attributes = Attributes();
    if (!node.IsVertical())
        return attributes.canShimmyHorizontal && Physics().GetVelocity().y < 0.0f;
    return attributes.canShimmyVertical && EvaluateCondition(attributes.shimmyCondition, Context::Of(GetItem()));
}

bool cAcrobaticsComponent::CanGrabShimmy(const sShimmyNode& node) const
{
    const sAcrobaticsAttributes& attributes = Attributes();
    Vect2 crossing;
    const Vect2 grabOffset = node.IsVertical() ? attributes.ladderGrabOffset : attributes.shimmyGrabOffset;
    if (GetPathOf(grabOffset).Intersects(node.segment, crossing))
        return true;
    return node.IsVertical() && IsAlongsideLadder(node);
}

/// A body that stands beside a ladder, or moves along it, never crosses it.
bool cAcrobaticsComponent::IsAlongsideLadder(const sShimmyNode& node) const
{
    const LineSegment& ladder = node.segment;
    const Vect2 position = Physics().GetPosition();
    const bool standing = Physics().GetContactKind() == ContactKind::Ground;
    const bool movingAlong = std::abs(Physics().GetVelocity().Normalized().Dot(ladder.direction)) > kAlongLadderCosine;
    return position.y <= std::max(ladder.start.y, ladder.end.y) && (standing || movingAlong) &&
           ladder.DistanceSq(position) < kLadderReach * kLadderReach;
}

/// From where a point of the body is now back to where it was a tick ago.
LineSegment cAcrobaticsComponent::GetPathOf(Vect2 bodyPoint) const
{
    return {Physics().GetTransform().TransformPoint(bodyPoint),
            Physics().GetPreviousTransform().TransformPoint(bodyPoint)};
}

void cAcrobaticsComponent::GrabShimmy(const sShimmyNode& node)
{
    cPhysicsComponent& physics = Physics();
    shimmyId = node.id;
    SetBodyCarried(GetItem(), true);

    if (node.IsZipLine())
    {
        physics.SetFacingRight(RunsDownToTheRight(node.segment));
        const float speed = std::abs(physics.GetVelocity().Dot(node.segment.direction));
        SetShimmySpeed(std::clamp(speed, kMinZipEntrySpeed, kMaxZipEntrySpeed));
    }
    else if (node.IsVertical() && node.tags.Contains(kFaceLadderTag))
        physics.SetFacingRight(physics.GetPreviousTransform().GetTranslation().x < node.segment.start.x);

    GetItem().SendStateGraphEvent("onshimmystart"_hash);
    RideSegment(node.segment, 0.0f);
}

void cAcrobaticsComponent::RideSegment(const LineSegment& segment, float toleranceSq)
{
    const Vect2 offset = GetShimmyOffset();
    const Vect2 hand = Physics().GetPosition() + offset;
    const Vect2 hold = segment.ClosestPoint(hand);
    shimmyPosition = segment.Project(hand);
    if (hand.DistanceSq(hold) > toleranceSq)
        Physics().SetPosition(hold - offset, true);
}

void cAcrobaticsComponent::UpdateShimmy(float dt)
{
    Physics().SetIgnoreGravity(true);
    const sShimmyNode* node = GetShimmyNode();
    if (!node)
        return LetGoOfShimmy();

    RideSegment(node->segment, kMaxDriftSq);
    const float climb = Physics().GetVelocity().y;
    const bool climbsOff = (shimmyPosition >= 1.0f && climb > 0.0f) || (shimmyPosition <= 0.0f && climb < 0.0f);
    if (node->IsVertical() ? climbsOff : !CanMoveAlongShimmy())
        SetShimmySpeed(0.0f);

    if (GetItem().HasStateTag("noshimmy"_hash) || !GetItem().HasStateTag("onshimmy"_hash))
        return LetGoOfShimmy();

    const float speed = std::abs(Physics().GetVelocity().Dot(node->segment.direction));
    if (node->IsZipLine() && CanMoveAlongShimmy() && speed < Attributes().zipLineSpeed)
        SetShimmySpeed(speed + kZipAcceleration * dt);
}

bool cAcrobaticsComponent::CanMoveAlongShimmy() const
{
    const sShimmyNode* node = GetShimmyNode();
    if (!node || node->IsVertical())
        return false;
    if (shimmyPosition >= 1.0f)
        return Physics().IsFacingPoint(node->segment.start);
    return shimmyPosition > 0.0f || Physics().IsFacingPoint(node->segment.end);
}

bool cAcrobaticsComponent::IsAtLadderEnd(bool top) const
{
    const sShimmyNode* node = GetShimmyNode();
    if (!node || !node->IsVertical())
        return false;
    const bool runsUpward = node->segment.end.y >= node->segment.start.y;
    return top == runsUpward ? shimmyPosition >= 1.0f : shimmyPosition <= 0.0f;
}

/// Positive when the node rises ahead.
float cAcrobaticsComponent::GetShimmyAngle() const
{
    const sShimmyNode* node = GetShimmyNode();
    if (!node)
        return 0.0f;
    const Vect2 direction = node->segment.direction;
    const float slope = Vect2{std::abs(direction.x), direction.y}.Angle();
    return (direction.x > 0.0f) == Physics().IsFacingRight() ? slope : -slope;
}

Vect2 cAcrobaticsComponent::GetShimmyOffset() const
{
    return Physics().GetTransform().TransformVector(Attributes().shimmyOffset);
}

} // namespace Sim
