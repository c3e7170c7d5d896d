#include "sim/movement/PointerButtons.h"

#include "input/ControllerState.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/stategraph/CharacterControlValues.h"

namespace Sim
{
namespace
{

using Input::PointerFlag;

constexpr cHashedString kDragToUseTag{0x9D7BD073};
/// A twentieth of the viewport's width, squared.
constexpr float kMinDragSq = 0.0025f;

bool IsAiming(const cGameItem& item)
{
    return item.GetTargeting() && item.GetTargeting()->IsAiming();
}

bool HasHookTarget(const cGameItem& item)
{
    return item.GetTargeting() && item.GetTargeting()->HasHookTarget();
}

bool HasSomethingToUse(const cGameItem& item)
{
    const UsableComponent* usable = item.GetUsable();
    return (item.GetStealth() && item.GetStealth()->IsHidden()) ||
           (usable && (usable->IsInUse() || usable->IsMouseOver())) ||
           (item.GetGrapple() && item.GetGrapple()->HasGrapplee()) ||
           (item.GetAcrobatics() && item.GetAcrobatics()->CanDangle() && item.GetControls()->GetButton(Control::Down));
}

Control ChooseForButtonA(const cGameItem& item, const Input::sControllerState& record)
{
    if (IsAiming(item))
        return HasHookTarget(item) ? Control::Hook : Control::Throw;
    return record.HasFlag(PointerFlag::ModifierA) ? Control::Throw : Control::Attack;
}

Control ChooseForButtonB(const cGameItem& item, const Input::sControllerState& record)
{
    if (HasHookTarget(item))
        return Control::Hook;
    if (IsAiming(item))
        return Control::Throw;
    if (HasSomethingToUse(item))
        return Control::Use;
    return record.HasFlag(PointerFlag::ModifierB) ? Control::Throw : Control::Hook;
}

} // namespace

sPointerRequest cPointerButtons::Read(const cGameItem& item, const Input::sControllerState& record, Vect2 point)
{
    const bool killing = item.HasStateTag("stealthkill"_hash);
    const bool dragToUse = !killing && item.HasStateTag(kDragToUseTag);
    sPointerRequest request;
    request.wantsDrag = killing || dragToUse;

    const bool downA = record.HasFlag(PointerFlag::ButtonA);
    if (downA && killing && item.HasStateTag("bosskill"_hash))
        request.Press(choiceA = Control::Attack);
    else if (downA && killing)
        Drag(item, point, Control::Attack, choiceA, request);
    else if (downA)
        request.Press(choiceA = choiceA == Control::None ? ChooseForButtonA(item, record) : choiceA);
    else
        choiceA = Control::None;

    const bool downB = record.HasFlag(PointerFlag::ButtonB);
    if (downB && dragToUse)
        Drag(item, point, Control::Use, choiceB, request);
    else if (downB)
        request.Press(choiceB = choiceB == Control::None ? ChooseForButtonB(item, record) : choiceB);
    else
        choiceB = Control::None;

    if (!(downA && killing) && !(downB && dragToUse))
        drag.reset();
    return request;
}

void cPointerButtons::Drag(const cGameItem& item, Vect2 point, Control control, Control& choice,
                           sPointerRequest& request)
{
    if (!drag)
    {
        drag = sDrag{point, point};
        return;
    }

    const Vect2 pixels = item.GetSimulation().GetViewport().size;
    const Vect2 stroke =
        (point - drag->anchor).MultiplyComponents({1.0f, pixels.x > 0.0f ? pixels.y / pixels.x : 1.0f});
    if (stroke.LengthSq() > kMinDragSq)
    {
        request.Press(choice = control);
        request.dragAngle = stroke.Angle();
    }
    else if (stroke.LengthSq() < drag->reachSq)
    {
        // The hand has turned back: the stroke starts again from where it turned.
        drag->anchor = drag->lastPoint;
        drag->reachSq = drag->lastPoint.DistanceSq(point);
    }
    else
        drag->reachSq = stroke.LengthSq();
    drag->lastPoint = point;
}

} // namespace Sim
