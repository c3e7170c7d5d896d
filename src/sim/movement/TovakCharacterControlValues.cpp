#include "sim/movement/TovakCharacterControlValues.h"

#include "input/ControllerState.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/movement/ClickDirection.h"
#include "sim/movement/StickZones.h"
#include "sim/movement/UsableComponent.h"
#include "sim/output/CameraEvents.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/DynamicObject.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsConstants.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Sim
{
namespace
{

using Input::GameControl;

constexpr std::array<const char*, kControlCount> kControlNames{
    "FRWD", "BACK", "UP  ", "DOWN", "FWD2", "BCK2", "UP2 ", "DWN2", "ITM1", "ITM2", "ITM3", "ITM4", "JUMP", "ATTK",
    "THRW", "USE ", "AIM ", "SNEK", "HOOK", "RUN ", "SKLS", "SKLO", "SKL1", "SKL2", "ST_L", "ST_R", "ST_U", "ST_D"};

constexpr std::pair<Control, GameControl> kButtons[] = {
    {Control::Item1, GameControl::Item1},   {Control::Item2, GameControl::Item2},
    {Control::Item3, GameControl::Item3},   {Control::Item4, GameControl::Item4},
    {Control::Jump, GameControl::Jump},     {Control::Attack, GameControl::Attack},
    {Control::Throw, GameControl::Throw},   {Control::Use, GameControl::Use},
    {Control::Aim, GameControl::Aim},       {Control::Sneak, GameControl::Sneak},
    {Control::Hook, GameControl::Hook},     {Control::Run, GameControl::Run},
    {Control::Skill1, GameControl::Skill1}, {Control::Skill2, GameControl::Skill2},
};

constexpr cHashedString kAirControlWithoutTurningTag{0x25E6DC31};
/// A click steers for this long after the press.
constexpr std::uint32_t kClickTicks = 3;
constexpr std::int32_t kDragLevel = 2;
constexpr float kStairsAngle = Math::Radians(15.0f);
constexpr float kFarsightDeadZone = 0.3f;
constexpr float kSlowestPanShare = 0.05f;

float StrongerAxis(float left, float right)
{
    const float stronger = std::abs(left) > std::abs(right) ? left : right;
    return std::abs(stronger) < kFarsightDeadZone ? 0.0f : stronger;
}

} // namespace

const char* TovakCharacterControlValues::GetControlName(Control control) const
{
    return control < Control::None ? kControlNames[static_cast<std::size_t>(control)] : "";
}

const Input::sControllerState& TovakCharacterControlValues::Record() const
{
    return GetSimulation().GetController(GetItem().State().controllerId);
}

const sPlayerControllerAttributes& TovakCharacterControlValues::Attributes() const
{
    static constexpr sPlayerControllerAttributes kNone;
    const auto& attributes = GetItem().GetAttributes().playerController;
    return attributes ? *attributes : kNone;
}

void TovakCharacterControlValues::ReadInput()
{
    const Input::sControllerState& record = Record();
    const sPointerRequest request = ReadPointer();
    for (const auto& [control, source] : kButtons)
        SetButton(control, record.IsDown(source) || request.Presses(control));

    sStickValue left{record.leftLevel, record.leftAngle};
    if (request.dragAngle)
        left = {kDragLevel, *request.dragAngle};
    if (pointerValid && !request.wantsDrag)
        DirectClick(request, left);
    ReadSticks(left, {record.rightLevel, record.rightAngle});
}

sPointerRequest TovakCharacterControlValues::ReadPointer()
{
    const Input::sControllerState& record = Record();
    const Vect2 point = GetSimulation().WindowToViewport({float(record.PointerX()), float(record.PointerY())});
    const sViewRect& view = GetSimulation().GetViewRect();
    pointerValid = record.HasPointer();
    pointerPosition = pointerValid ? view.origin + view.size.MultiplyComponents(point) : Vect2{};
    if (UsableComponent* usable = GetItem().GetUsable())
        usable->UpdateMouseOver(pointerValid ? std::optional(pointerPosition) : std::nullopt);

    if (pointerValid)
        return pointerButtons.Read(GetItem(), record, point);
    pointerButtons = {};
    return {};
}

void TovakCharacterControlValues::DirectClick(const sPointerRequest& request, sStickValue& leftStick)
{
    const cGameItem& item = GetItem();
    const bool aiming = item.GetTargeting() && item.GetTargeting()->IsAiming();
    if (!item.GetPhysics() || aiming || GetButton(Control::Hook) || GetButton(Control::Use) || GetButton(Control::Jump))
        return;

    const bool throwing = GetButton(Control::Throw);
    const bool freshThrow = throwing && GetHeldTicks(Control::Throw) <= kClickTicks;
    const bool freshAttack = request.Presses(Control::Attack) && GetHeldTicks(Control::Attack) <= kClickTicks &&
                             leftStick.level <= kNudgedStickLevel;
    if (!freshThrow && !freshAttack)
        return;

    if (const auto click = (throwing ? DirectThrowClick : DirectAttackClick)(item, pointerPosition))
    {
        leftStick = click->stick;
        if (click->turnFirst)
            SetButton(throwing ? Control::Throw : Control::Attack, false);
    }
}

void TovakCharacterControlValues::ReadSticks(sStickValue left, sStickValue right)
{
    const cPhysicsComponent* physics = GetItem().GetPhysics();
    const bool airborne = WasPressed(Control::Jump) || (physics && physics->GetContactKind() == ContactKind::Air);
    SetStick(Stick::Left, RelativeToFacing(left, GetItem().IsFacingRight()));
    SetStick(Stick::Right, RelativeToFacing(right, GetItem().IsFacingRight()));

    SetZones(ClassifyStick(GetStick(Stick::Left), airborne ? Diagonals::Both : Diagonals::Vertical), Control::Forward,
             Control::Back, Control::Up, Control::Down);
    SetZones(ClassifyStick(GetStick(Stick::Right), Diagonals::Horizontal), Control::Forward2, Control::Back2,
             Control::Up2, Control::Down2);
    SetZones(ClassifyStick(RelativeToFacing(left, true), Diagonals::Horizontal), Control::StickRight,
             Control::StickLeft, Control::StickUp, Control::StickDown);
}

void TovakCharacterControlValues::SetZones(const sStickZones& zones, Control forward, Control back, Control up,
                                           Control down)
{
    SetButton(forward, zones.forward);
    SetButton(back, zones.back);
    SetButton(up, zones.up);
    SetButton(down, zones.down);
}

void TovakCharacterControlValues::AfterUpdate(float)
{
    const cGameItem& item = GetItem();
    if (cPhysicsComponent* physics = item.GetPhysics())
    {
        if (!item.IsDead() && physics->GetContactKind() == ContactKind::Air && !physics->AreContactEventsSuppressed())
        {
            FallFast(*physics);
            SteerInAir(*physics);
        }
        const float angle = GetStick(Stick::Left).angle;
        physics->SetStairsUp(angle > kStairsAngle);
        physics->SetStairsDown(angle < -kStairsAngle);
    }
    if (item.GetTargeting() && item.GetStateGraph() && !item.IsDead() && !item.HasStateTag("dead"_hash))
        AimAndThrow(*item.GetTargeting());
    if (item.GetStealth() && item.GetStealth()->HasKillTarget())
        CycleKillTarget(*item.GetStealth());
    if (item.GetFogOfWar())
        UpdateFarsight(*item.GetFogOfWar());
}

void TovakCharacterControlValues::FallFast(cPhysicsComponent& physics) const
{
    if (!GetButton(Control::Down) || !GetItem().HasStateTag("canfastfall"_hash))
        return;
    Vect2& velocity = physics.Body().velocity;
    velocity.y = std::min(velocity.y, -Attributes().fastFallSpeed);
    if (velocity.x != 0.0f)
        physics.AddVelocity({std::copysign(Physics::kGravity, -velocity.x), 0.0f});
}

void TovakCharacterControlValues::SteerInAir(cPhysicsComponent& physics) const
{
    const cGameItem& item = GetItem();
    const bool keepsFacing = item.HasStateTag(kAirControlWithoutTurningTag);
    const bool onlyTurns = item.HasStateTag("airflip"_hash);
    const bool forward = GetButton(Control::Forward);
    if (!(keepsFacing || onlyTurns || item.HasStateTag("aircontrol"_hash)) || !(forward || GetButton(Control::Back)))
        return;

    const bool rightward = forward == item.IsFacingRight();
    if (!forward && !keepsFacing)
        physics.SetFacingRight(rightward);
    if (onlyTurns)
        return;
    float& speed = physics.Body().velocity.x;
    speed = rightward ? std::max(speed, Attributes().airControlSpeed) : std::min(speed, -Attributes().airControlSpeed);
}

void TovakCharacterControlValues::AimAndThrow(TargetingComponent& targeting) const
{
    targeting.SetAiming(GetButton(Control::Sneak) && !GetSimulation().IsTimeStopped());
    if (IsJustPressed(Control::Throw))
        targeting.Throw();
    else if (IsJustPressed(Control::Hook))
        targeting.ThrowAlwaysAiming();
}

void TovakCharacterControlValues::CycleKillTarget(StealthComponent& stealth) const
{
    if (IsJustPressed(Control::StickLeft))
        stealth.RequestKillCycle(KillCycle::Left);
    else if (IsJustPressed(Control::StickRight))
        stealth.RequestKillCycle(KillCycle::Right);
}

void TovakCharacterControlValues::UpdateFarsight(FogOfWarComponent& fog)
{
    cSetPanOverrideEvent event;
    if (GetItem().HasStateTag("farsight_ctrl"_hash))
    {
        event.input = ReadFarsightInput();
        PanTowards(event.input * Attributes().farsightPanRadius);
    }
    else
        farsightPan = {};
    GetSimulation().SendExternalEvent(event);
    fog.viewOffset = farsightPan;
}

Vect2 TovakCharacterControlValues::ReadFarsightInput() const
{
    const Input::sControllerState& record = Record();
    const Vect2 sticks{StrongerAxis(record.axes[Input::kLeftX], record.axes[Input::kRightX]),
                       StrongerAxis(record.axes[Input::kLeftY], record.axes[Input::kRightY])};
    return sticks == Vect2{} && record.HasPointer() ? record.pointerOffset : sticks;
}

void TovakCharacterControlValues::PanTowards(Vect2 target)
{
    const sPlayerControllerAttributes& tuning = Attributes();
    const float distance = farsightPan.Distance(target);
    if (distance < Math::kEpsilon)
        return;
    const float speed = target.LengthSq() < Math::kEpsilon ? tuning.farsightPanSnapSpeed : tuning.farsightPanSpeed;
    const float ease = tuning.farsightPanEaseDistance > 0.0f
                           ? std::clamp(distance / tuning.farsightPanEaseDistance, kSlowestPanShare, 1.0f)
                           : 1.0f;
    farsightPan += (target - farsightPan).Normalized() * std::min(distance, ease * speed * kTickSeconds);
}

} // namespace Sim
