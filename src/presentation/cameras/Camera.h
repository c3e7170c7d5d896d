#pragma once

#include "sim/core/Fwd.h"
#include "sim/output/CameraSettings.h"
#include "sim/output/ViewRect.h"

#include <memory>

class CameraManager;
class cStringBuilder;

namespace Input
{
struct sControllerState;
}

/// One wish for what to show: a centre and a zoom that each kind works out in its own way, and a pan that the player
/// and level scripts steer. A camera refers to its definition, so the level's settings must outlive it.
class Camera
{
public:
    virtual ~Camera() = default;

    virtual void Update(const CameraManager& manager, float dt) = 0;
    virtual bool AcceptsPanInput() const = 0;
    /// The camera has come to the top of the stack; `previous`, which was there before, may be null.
    virtual void Activate(const CameraManager& manager, const Camera* previous);
    virtual const char* Name() const = 0;
    /// Appends the camera's inner state, for debugging.
    virtual void Describe(cStringBuilder& /*text*/) const {}

    void ReadPanInput(const Input::sControllerState& controller, const CameraManager& manager);
    void UpdatePan(const CameraManager& manager, float dt, bool isInputAllowed);
    void SetPanOffset(Vect2 offset) { panOffset = offset; }
    /// Anything but zero takes the place of the player's input.
    void SetPanOverride(Vect2 direction) { panOverride = direction; }
    Vect2 GetPan() const { return pan; }

    Sim::sViewRect GetViewRect() const { return {GetViewMin(), GetViewMax() - GetViewMin()}; }
    Vect2 GetViewMin() const { return centre - parameters.viewSize * 0.5f / zoom; }
    Vect2 GetViewMax() const { return centre + parameters.viewSize * 0.5f / zoom; }
    float GetZoom() const { return zoom; }
    const sCameraEase& GetEase() const { return ease; }

    void SetCentre(Vect2 point) { centre = point; }
    void SetViewportSize(Vect2 size) { parameters.viewportSize = size; }

protected:
    explicit Camera(const sCameraParameters& entryParameters) : parameters(entryParameters), ease(parameters.ease) {}

    /// Takes at least the smallest zoom of the parameters. A result that is not above 0 changes nothing.
    void SetZoom(float wanted);
    /// How far to look ahead for a fraction of the view's width.
    float LookAhead(float fraction) const;
    void KeepInLevelBounds(const Sim::cSimulation& simulation);

    sCameraParameters parameters;
    sCameraEase ease;
    Vect2 centre;

private:
    float zoom = 1.0f;
    Vect2 pan;
    Vect2 panInput;
    Vect2 panOffset;
    Vect2 panOverride;
};

/// The way that a camera looks. It turns only once its subject has faced the other way for a while.
struct sCameraFacing
{
    void Follow(bool subjectFacesRight, float dt, float delay);

    bool right = false;
    float timer = 0.0f;
};

/// A camera of the entry's kind. `subject`, which may be null, is the item whose action asked for it.
std::unique_ptr<Camera> CreateCamera(const sCameraEntry& entry, const Sim::cGameItem* subject);
