#include "sim/ai/Brain.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/physics/PathFollowingController.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Math.h"

#include <cmath>

namespace Sim
{
using namespace Combat;

namespace
{

/// How far off a locked aim without a point of its own lies.
constexpr float kLockedAimBodyRadii = 100.0f;

Matrix23 GetBoneTransform(const cGameItem& item, const sBoneRef& bone)
{
    Matrix23 transform;
    const bool found =
        item.GetStateGraph() && item.GetStateGraph()->GetSymbolTransform(bone.name, bone.skip, bone.slot, transform);
    return found ? transform : item.GetTransform();
}

Vect2 GetBonePosition(const cGameItem& item, const sBoneRef& bone)
{
    Vect2 position = item.GetPosition();
    if (item.GetStateGraph())
        item.GetStateGraph()->GetSymbolPosition(bone.name, bone.skip, bone.slot, position);
    return position;
}

} // namespace

Vect2 cCombatComponent::GetAimPoint() const
{
    const cGameItem& self = GetItem();
    const AI::cBrain* brain = self.GetBrain();
    switch (aimMode)
    {
    case AimMode::Target:
        return brain && brain->GetTarget() ? brain->GetTargetPosition() : Vect2();
    case AimMode::Interest:
        return brain && brain->GetCurrentInterest() ? brain->GetCurrentInterest()->position : Vect2();
    case AimMode::Focus:
        return brain ? brain->GetFocusPosition() : Vect2();
    case AimMode::NearestPlayer:
        return FindNearestPlayerPoint().value_or(Vect2());
    case AimMode::Targeting:
        return self.GetTargeting() ? self.GetTargeting()->GetAimPoint() : Vect2();
    case AimMode::Locked:
        if (lockedAimPoint)
            return *lockedAimPoint;
        return GetAimOrigin() + Vect2::FromAngle(lockedAimAngle) * (kLockedAimBodyRadii * GetBodyRadius(self));
    case AimMode::SwingPoint: {
        const sSwingPoint* point = self.GetAcrobatics() ? self.GetAcrobatics()->GetTargetSwingPoint() : nullptr;
        return point ? point->position : Vect2();
    }
    case AimMode::None:
    case AimMode::ControlValues:
        break;
    }
    return {};
}

std::optional<Vect2> cCombatComponent::FindNearestPlayerPoint() const
{
    const Vect2 position = GetItem().GetPosition();
    const cGameItem* nearest = nullptr;
    for (const cGameItem* player : GetSimulation().GetRegistry().GetPlayerItems())
        if (!nearest || position.DistanceSq(player->GetPosition()) < position.DistanceSq(nearest->GetPosition()))
            nearest = player;
    if (!nearest)
        return std::nullopt;
    const cCombatComponent* combat = nearest->GetCombat();
    return GetBonePosition(*nearest, {combat ? combat->GetAttributes().aimTarget.symbol : cHashedString()});
}

Vect2 cCombatComponent::GetAimOrigin() const
{
    const sBoneRef& bone = GetAttributes().aimBaseBone;
    return (bone.name ? GetBonePosition(GetItem(), bone) : GetItem().GetPosition()) + GetAimBase();
}

Vect2 cCombatComponent::GetAimBase() const
{
    return GetItem().GetTransform().TransformVector(GetAttributes().aimBasePos);
}

float cCombatComponent::GetAimAngle() const
{
    if (aimMode == AimMode::ControlValues && GetItem().GetControls())
        return GetItem().GetControls()->GetStick(Stick::Left).angle;
    const Vect2 aim = GetAimPoint() - GetAimOrigin();
    return aim.LengthSq() <= Math::kEpsilon ? 0.0f : aim.Angle();
}

Vect2 cCombatComponent::GetLocalAimTo(Vect2 point) const
{
    Matrix23 toLocal;
    GetItem().GetTransform().Invert(toLocal);
    return toLocal.TransformPoint(point) - GetAimBase();
}

float cCombatComponent::GetAngleToPoint(Vect2 point) const
{
    const Vect2 aim = GetLocalAimTo(point);
    return Vect2{std::abs(aim.x), aim.y}.Angle();
}

Vect2 cCombatComponent::GetTargetPoint() const
{
    const cGameItem& self = GetItem();
    const sBodySpot& target = GetAttributes().aimTarget;
    if (target.symbol)
        return GetBonePosition(self, {target.symbol});
    return self.GetPosition() +
           self.GetTransform().TransformVector(target.offset) * (self.HasStateTag("halfheight"_hash) ? 0.5f : 1.0f);
}

bool cCombatComponent::HasClearAim(Vect2 point) const
{
    return !Cast(GetSimulation(), GetAimOrigin(), point, Physics::kEdgeOneWay);
}

void cCombatComponent::LockAim()
{
    // A place keeps being aimed at as the item moves; of a target only the direction is kept.
    const AI::cBrain* brain = GetItem().GetBrain();
    const bool aimsAtPlace =
        aimMode == AimMode::Interest || (aimMode == AimMode::Focus && !(brain && brain->GetTarget()));
    const std::optional<Vect2> place = aimsAtPlace ? std::optional(GetAimPoint()) : std::nullopt;
    SetFixedAimAngle(GetAimAngle());
    lockedAimPoint = place;
}

void cCombatComponent::SetFixedAimAngle(float angle)
{
    aimMode = AimMode::Locked;
    lockedAimAngle = angle;
    lockedAimPoint.reset();
}

void cCombatComponent::ResetAim()
{
    const cGameItem& self = GetItem();
    if (const cPathFollowingController* path = self.GetPhysics() ? self.GetPhysics()->GetPathFollower() : nullptr)
        SetFixedAimAngle(Math::WrapAngle(path->GetPathAimAngle()));
    else if (self.IsProp())
        SetFixedAimAngle(self.State().spawnAimAngle);
    else
        SetFixedAimAngle(self.IsFacingRight() ? 0.0f : Math::Radians(180.0f));
}

void cCombatComponent::SetAimFx(bool shown)
{
    const sCombatAttributes& attributes = GetAttributes();
    SimExternalInterface& presentation = GetPresentation(GetSimulation());
    if (!shown && aimEffect != kNoEffect)
    {
        presentation.StopEffect(aimEffect, true);
        aimEffect = kNoEffect;
    }
    else if (shown && aimEffect == kNoEffect && !attributes.aimFx.IsEmpty())
    {
        sEffectSpawnParams effect;
        effect.effect = attributes.aimFx.GetId();
        effect.ownerId = GetItem().GetId();
        effect.symbol = attributes.aimFxBone.name;
        effect.symbolSkip = attributes.aimFxBone.skip;
        effect.attachment = Matrix23::Translation(GetAimFxStart());
        aimEffect = presentation.SpawnEffect(effect);
    }
}

Vect2 cCombatComponent::GetAimFxStart() const
{
    return GetBoneTransform(GetItem(), GetAttributes().aimFxBone).TransformPoint(GetAttributes().aimFxOffset);
}

void cCombatComponent::UpdateAimFx()
{
    if (aimEffect == kNoEffect)
        return;
    const AI::cBrain* brain = GetItem().GetBrain();
    const bool passesOneWays = !brain || brain->GetAlertLevel() == AI::AlertLevel::Suspicious;
    const Vect2 start = GetAimFxStart();
    Vect2 end = GetAimPoint();
    if (const auto hit = Cast(GetSimulation(), start, end, Physics::MakeFilter(passesOneWays, false)))
        end = hit->point;

    SimExternalInterface& presentation = GetPresentation(GetSimulation());
    presentation.SetEffectTransform(aimEffect, Matrix23::Translation(start));
    presentation.SetEffectPoints(aimEffect, {&end, 1});
}

} // namespace Sim
