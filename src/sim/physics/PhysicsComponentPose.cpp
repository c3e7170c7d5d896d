// Which way an item faces and leans, and the transform that it is drawn with.

#include "sim/core/GameItem.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Math.h"

#include <algorithm>
#include <cmath>

namespace Sim
{
namespace
{

constexpr cHashedString kLeanOffsetParam{0x64535CCAu};
constexpr cHashedString kLeanScaleParam{0x756311E1u};
/// The share of the remaining lean made up in a second.
constexpr float kLeanRate = 5.0f;

} // namespace

void cPhysicsComponent::SetFacingRight(bool right)
{
    if (right != body->facingRight)
        leanAngle = -leanAngle;
    body->facingRight = right;
    transformDirty = true;
}

bool cPhysicsComponent::IsFacingPoint(Vect2 point) const
{
    return (point - body->position).Dot(GetTransform().TransformVector({1.0f, 0.0f})) >= 0.0f;
}

bool cPhysicsComponent::FacePoint(Vect2 point)
{
    if (IsFacingPoint(point))
        return true;
    const bool facedRight = body->facingRight;
    SetFacingRight(!facedRight);
    return facedRight;
}

float cPhysicsComponent::ToFacingAngle(float angle) const
{
    const float turn = std::fmod(angle, Math::kTwoPi);
    if (body->facingRight)
        return turn;
    return (turn >= 0.0f ? Math::kPi : -Math::kPi) - turn;
}

float cPhysicsComponent::GetSupportAngle() const
{
    if (!body->supported)
        return 0.0f;
    const Vect2 normal = body->support.normal;
    const float rise = Vect2{normal.y, -normal.x}.Angle();
    return body->facingRight ? rise : -rise;
}

void cPhysicsComponent::UpdateAngle(float dt)
{
    float target = 0.0f;
    if (body->supported)
    {
        const StateGraph::cStateGraphInstanceState* graph = GetItem().GetStateGraph();
        const float offset = graph ? graph->GetStateParam(kLeanOffsetParam, 0.0f) : 0.0f;
        const float scale = graph ? graph->GetStateParam(kLeanScaleParam, 1.0f) : 1.0f;
        target = Math::WrapAngle(offset - GetSupportAngle()) * scale;
    }

    const float remaining = target - leanAngle;
    if (std::abs(remaining) < Math::kDegree || GetItem().HasStateTag("snapangle"_hash))
        leanAngle = target;
    else
        leanAngle += remaining * std::min(kLeanRate * dt, 1.0f);
    transformDirty = true;
}

const Matrix23& cPhysicsComponent::GetTransform() const
{
    if (transformDirty)
        UpdateTransform();
    return transform;
}

void cPhysicsComponent::UpdateTransform() const
{
    float angle = -leanAngle;
    if (contactKind == ContactKind::Air && body->velocity.LengthSq() >= Math::kEpsilon)
        angle = TurnToVelocity(angle);
    angle += GetItem().State().rotation;

    // Turned first and mirrored afterwards, so that an angle means the same whichever way the item faces.
    const Vect2 scale{body->facingRight ? def.scale : -def.scale, def.scale};
    const Vect2 xAxis = angle == 0.0f ? Vect2{1.0f, 0.0f} : Vect2::FromAngle(angle);
    transform = Matrix23::FromAxes(xAxis.MultiplyComponents(scale), xAxis.Perpendicular().MultiplyComponents(scale),
                                   body->position);
    transformDirty = false;
}

/// Lets a state point a flying item along or against its velocity. Sets the facing and gives the angle.
float cPhysicsComponent::TurnToVelocity(float angle) const
{
    const cGameItem& item = GetItem();
    const Vect2 velocity = body->velocity;
    const Vect2 climb{std::abs(velocity.x), velocity.y};
    if (item.HasStateTag("rotatetospeed"_hash))
    {
        body->facingRight = velocity.x >= 0.0f;
        angle = climb.Angle();
    }
    if (item.HasStateTag("rotatefromspeed"_hash))
    {
        body->facingRight = velocity.x < 0.0f;
        angle = -climb.Angle();
    }
    if (item.HasStateTag("facetospeed"_hash))
        body->facingRight = velocity.x >= 0.0f;
    return angle;
}

float cPhysicsComponent::GetHeight() const
{
    return GetItem().HasStateTag("halfheight"_hash) ? def.height * 0.5f : def.height;
}

Vect2 cPhysicsComponent::GetSensePoint() const
{
    const StateGraph::cStateGraphInstanceState* graph = GetItem().GetStateGraph();
    if (Vect2 point;
        def.heightSymbol && graph && graph->GetSymbolPosition(def.heightSymbol, 0, sBoneRef::kAnySlot, point))
        return point;
    return GetTransform().TransformPoint({0.0f, GetHeight()});
}

} // namespace Sim
