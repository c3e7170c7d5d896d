#include "presentation/cameras/Camera.h"

#include "input/ControllerState.h"
#include "presentation/cameras/BossCamera.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RailCamera.h"
#include "presentation/cameras/SimpleCameras.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace
{

constexpr float kPanDeadZone = 0.3f;
/// The pan slows down near its target, but never below this share of its speed.
constexpr float kSlowestPan = 0.05f;
constexpr float kLeastLookAhead = 0.001f;
/// How far the view may reach past the sides of bounds that a level script has set.
constexpr float kScriptedBoundsMargin = 128.0f;

float OutsideDeadZone(float axis)
{
    return std::abs(axis) < kPanDeadZone ? 0.0f : axis;
}

bool IsPlayerAiming(const Sim::cSimulation& simulation)
{
    const Sim::cGameItem* player = simulation.GetPlayerItem();
    return player && player->GetTargeting() && player->GetTargeting()->IsAiming();
}

/// The nearest centre at which a span fits between `low` and `high`; their middle when it cannot fit.
float FitSpan(float centre, float halfSpan, float low, float high)
{
    if (2.0f * halfSpan > high - low)
        return (low + high) * 0.5f;
    return std::max(low + halfSpan, std::min(centre, high - halfSpan));
}

struct sCameraMaker
{
    std::unique_ptr<Camera> operator()(const PositionalCameraDefinition& definition) const
    {
        return std::make_unique<PositionalCamera>(parameters, definition);
    }
    std::unique_ptr<Camera> operator()(const FollowCameraDefinition& definition) const
    {
        return std::make_unique<FollowCamera>(parameters, definition, subject);
    }
    std::unique_ptr<Camera> operator()(const RailCameraDefinition& definition) const
    {
        return std::make_unique<RailCamera>(parameters, definition);
    }
    std::unique_ptr<Camera> operator()(const StealthKillCameraDefinition& definition) const
    {
        return std::make_unique<StealthKillCamera>(parameters, definition);
    }
    std::unique_ptr<Camera> operator()(const BossCameraDefinition& definition) const
    {
        return std::make_unique<BossCamera>(parameters, definition, subject);
    }

    const sCameraParameters& parameters;
    Sim::ItemId subject;
};

} // namespace

void Camera::Activate(const CameraManager&, const Camera* previous)
{
    if (previous)
        pan = panInput = previous->pan;
}

void Camera::ReadPanInput(const Input::sControllerState& controller, const CameraManager& manager)
{
    panInput = {};
    if (!AcceptsPanInput())
        return;
    panInput = {OutsideDeadZone(controller.axes[Input::kRightX]), OutsideDeadZone(controller.axes[Input::kRightY])};
    if (panInput == Vect2{} && controller.HasPointer() && IsPlayerAiming(manager.GetSimulation()))
        panInput = controller.pointerOffset;
}

void Camera::UpdatePan(const CameraManager& manager, float dt, bool isInputAllowed)
{
    const Vect2 steering = panOverride.DiffersFrom({}) ? panOverride : panInput;
    const Vect2 direction = isInputAllowed ? steering : Vect2{};
    const Vect2 target = panOffset + direction * parameters.panRadius;
    const float distance = pan.Distance(target);
    if (distance < Math::kEpsilon)
        return;

    const CameraSettings& settings = manager.GetSettings();
    float speed = direction.DiffersFrom({}) ? settings.panManualSpeed : settings.panSpeed;
    if (target.LengthSq() < Math::kEpsilon)
        speed = settings.panSnapSpeed;
    if (settings.panEaseDistance > 0.0f)
        speed *= std::clamp(distance / settings.panEaseDistance, kSlowestPan, 1.0f);
    pan += (target - pan) / distance * std::min(speed * dt, distance);
}

void Camera::SetZoom(float wanted)
{
    if (const float allowed = std::max(wanted, parameters.minZoom); allowed > 0.0f)
        zoom = allowed;
}

float Camera::LookAhead(float fraction) const
{
    return std::abs(fraction) >= kLeastLookAhead ? fraction * kReferenceWidth / zoom : 0.0f;
}

void Camera::KeepInLevelBounds(const Sim::cSimulation& simulation)
{
    const AABB& bounds = simulation.GetLevelBounds();
    const float margin = simulation.HasOwnLevelBounds() ? 0.0f : kScriptedBoundsMargin;
    const Vect2 half = parameters.viewportSize * 0.5f / zoom;
    centre = {FitSpan(centre.x, half.x, bounds.min.x - margin, bounds.max.x + margin),
              FitSpan(centre.y, half.y, bounds.min.y, bounds.max.y)};
}

void sCameraFacing::Follow(bool subjectFacesRight, float dt, float delay)
{
    timer += dt;
    if (subjectFacesRight == right || timer >= delay)
        *this = {subjectFacesRight};
}

std::unique_ptr<Camera> CreateCamera(const sCameraEntry& entry, const Sim::cGameItem* subject)
{
    return std::visit(sCameraMaker{entry.parameters, subject ? subject->GetId() : Sim::kNoItem}, entry.definition);
}
