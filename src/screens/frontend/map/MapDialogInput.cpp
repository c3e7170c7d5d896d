#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "input/KeyIds.h"
#include "platform/window/Gamepads.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Display.h"
#include "rendering/device/Graphics.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/map/MapDialog.h"
#include "ui/Screen.h"
#include "ui/WidgetDrawing.h"

#include <algorithm>

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

namespace
{

Vect2 WindowToScreen(int x, int y)
{
    if (FGraphics::IsInitialized())
        return FGraphics::WindowToViewport(x, y);
    return {float(x) / 1280.0f, 1.0f - float(y) / 720.0f};
}

/// -1 while the key or trigger is held, 0 once it is let go.
float ZoomHold(const Input::sInputEvent& event, EventKind release, float held)
{
    return event.kind == release ? 0.0f : held;
}

bool IsPadEvent(const Input::sInputEvent& event)
{
    return Input::IsControllerEvent(event);
}

} // namespace

bool MapDialog::OnRawInput(const Input::sInputEvent& event)
{
    if (Input::IsKeyboardEvent(event))
        return OnKey(event);
    if (event.kind == EventKind::PointerPress)
        OnPointerPress(event);
    else if (event.kind == EventKind::Wheel && event.key == Input::kWheelDown)
        ChangeZoom(-kZoomSpeed * kWheelStep);
    else if (event.kind == EventKind::Wheel && event.key == Input::kWheelUp)
        ChangeZoom(kZoomSpeed * kWheelStep);
    else if (IsPadEvent(event))
        return OnPad(event);
    return false;
}

bool MapDialog::OnKey(const Input::sInputEvent& event)
{
    const KeyId key = KeyId(event.key);
    if (key == KeyId::PageDown)
        zoomInput = ZoomHold(event, EventKind::KeyRelease, -1.0f);
    else if (key == KeyId::PageUp)
        zoomInput = ZoomHold(event, EventKind::KeyRelease, 1.0f);
    else if (Input::IsCancelReleased(event))
    {
        CloseWithSoundOf(resumeBtn);
        return true;
    }
    else if (event.kind == EventKind::KeyRelease &&
             host.GetInput().GetKeyboardController().GetControlForKey(key) == Input::GameControl::Map)
    {
        CloseWithSoundOf(backBtn);
        return true;
    }
    return false;
}

bool MapDialog::OnPad(const Input::sInputEvent& event)
{
    const PadKey key = PadKey(event.key);
    if (key == PadKey::LeftTrigger)
        zoomInput = ZoomHold(event, EventKind::PadRelease, -1.0f);
    else if (key == PadKey::RightTrigger)
        zoomInput = ZoomHold(event, EventKind::PadRelease, 1.0f);
    const UI::Screen* screen = GetScreen();
    if (!Input::IsPressEvent(event) || !screen || !screen->GetFocus())
        return false;
    if (key == PadKey::B)
        GetScreen()->SetFocus(nullptr);
    return key == PadKey::A;
}

/// Only a press inside the map, edges included, may start a drag.
void MapDialog::OnPointerPress(const Input::sInputEvent& event)
{
    const Vect2 at = WindowToScreen(event.pointerX, event.pointerY);
    const AABB area = AABB::FromCentre(mapDraw.GetPosition(), mapDraw.GetSize() * 0.5f);
    if (area.Contains(at))
        dragRequested = true;
}

void MapDialog::ChangeZoom(float by)
{
    renderer.SetZoom(std::max(std::min(renderer.GetZoom() + by, zoomUpper), zoomLower));
}

void MapDialog::UpdateView(float dt, const Input::sControllerState& controller)
{
    ChangeZoom(zoomInput * kZoomSpeed * dt);
    Vect2 centre = renderer.GetViewCentre();
    if (dragging || dragRequested)
        centre = Drag(centre, controller);
    else
        centre = Pan(centre, dt, controller);
    const Vect2 level = renderer.GetLevelSize();
    renderer.SetViewCentre(Vect2::Max(Vect2::Min(centre, level), {}));
}

/// A drag holds while a pointer button does; the view follows the pointer's moves at the current zoom.
Vect2 MapDialog::Drag(Vect2 centre, const Input::sControllerState& controller)
{
    const bool held =
        controller.HasFlag(Input::PointerFlag::ButtonA) || controller.HasFlag(Input::PointerFlag::ButtonB);
    const Vect2 pointer = WindowToScreen(controller.PointerX(), controller.PointerY());
    const bool wasDragging = dragging;
    dragRequested = false;
    if (!wasDragging)
    {
        dragging = controller.HasPointer();
        dragTarget = centre;
        dragAnchor = pointer;
        return centre;
    }
    if (!controller.HasPointer() || !held)
    {
        dragging = false;
        return centre;
    }
    const float zoom = renderer.GetZoom();
    dragTarget.x += (dragAnchor.x - pointer.x) / zoom;
    dragTarget.y += (dragAnchor.y - pointer.y) / zoom / renderer.GetAspect();
    dragAnchor = pointer;
    return dragTarget;
}

/// The left stick pans, at half speed while the pointer is in use; a small deflection does nothing.
Vect2 MapDialog::Pan(Vect2 centre, float dt, const Input::sControllerState& controller) const
{
    const float scale = controller.HasPointer() ? 0.5f : 1.0f;
    const float sx = controller.axes[Input::kLeftX] * scale;
    const float sy = controller.axes[Input::kLeftY] * scale;
    const float zoom = renderer.GetZoom();
    if (sx <= -kStickDeadZone || sx >= kStickDeadZone)
        centre.x += kPanSpeed * sx / zoom * dt;
    if (sy <= -kStickDeadZone || sy >= kStickDeadZone)
        centre.y += kPanSpeed * sy / zoom * dt;
    return centre;
}
