#include "presentation/cameras/CameraManager.h"

#include "presentation/cameras/Camera.h"
#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/output/CameraEvents.h"
#include "sim/output/ReplayPacket.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using Sim::sViewRect;

namespace
{

/// There is one manager; events for any other id are ignored.
constexpr std::int32_t kManagerId = 0;
/// The scene rectangle runs this many ticks ahead of the view.
constexpr float kLeadTicks = 5.0f;

float LargestDifference(const sViewRect& a, const sViewRect& b)
{
    const Vect2 moved = a.origin - b.origin;
    const Vect2 grown = a.size - b.size;
    return std::max({std::abs(moved.x), std::abs(moved.y), std::abs(grown.x), std::abs(grown.y)});
}

bool IsZero(const sViewRect& view)
{
    return Math::IsNearZero(LargestDifference(view, {}));
}

/// Moves a span back so that it ends at `limit`, but not to before 0. Gives what still sticks out.
float PushBack(float& start, float length, float limit)
{
    const float excess = std::max(start + length - limit, 0.0f);
    const float shift = std::min(excess, start);
    start -= shift;
    return excess - shift;
}

} // namespace

CameraManager::CameraManager(const CameraSettings& settings, const Sim::cSimulation& simulation)
    : settings(settings), simulation(simulation)
{
}

CameraManager::~CameraManager() = default;

void CameraManager::Reset(std::uint32_t cameraId)
{
    stack.clear();
    ForgetView();
    previousFinalView = {};
    defaultCameraId = kNoCamera;
    if (const Sim::cGameItem* player = simulation.GetPlayerItem(); PushFromSettings(cameraId, nullptr) && player)
        stack.back().camera->SetCentre(player->GetPosition());
}

void CameraManager::RestoreCamera(std::uint32_t cameraId)
{
    defaultCameraId = cameraId;
    if (cameraId != kNoCamera)
        PushFromSettings(cameraId, nullptr);
}

bool CameraManager::PushFromSettings(std::uint32_t cameraId, const Sim::cGameItem* subject)
{
    const sCameraEntry* entry = settings.FindCamera(cameraId);
    if (entry)
        PushCamera(CreateCamera(*entry, subject), cameraId);
    return entry != nullptr;
}

void CameraManager::PushCamera(std::unique_ptr<Camera> camera, std::uint32_t cameraId)
{
    camera->Activate(*this, GetTopCamera());
    ease = camera->GetEase();
    stack.push_back({cameraId, std::move(camera), {}});
}

void CameraManager::PopCamera(std::uint32_t cameraId)
{
    const auto found = std::ranges::find(stack.rbegin(), stack.rend(), cameraId, &sCameraStackEntry::cameraId);
    if (found == stack.rend())
        return;
    if (found == stack.rbegin() && stack.size() > 1)
        std::next(found)->camera->Activate(*this, found->camera.get());
    stack.erase(std::next(found).base());
    if (stack.empty())
        ForgetView();
}

void CameraManager::ForgetView()
{
    easeTime = 0.0;
    startView = targetView = currentView = finalView = {};
}

void CameraManager::HandleExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (const auto* shake = event.As<Sim::cShakeCameraEvent>())
        OnShake(*shake);
    else if (const auto* push = event.As<Sim::cPushCameraEvent>())
        OnPush(*push);
    else if (const auto* pop = event.As<Sim::cPopCameraEvent>())
        OnPop(*pop);
    else if (event.As<Sim::cCameraWarpEvent>())
    {
        mustSnap = true;
        Update(0.0f);
    }
    else if (const auto* pan = event.As<Sim::cSetPanOffsetEvent>(); pan && !stack.empty())
        stack.back().camera->SetPanOffset(pan->offset);
    else if (const auto* look = event.As<Sim::cSetPanOverrideEvent>(); look && !stack.empty())
        stack.back().camera->SetPanOverride(look->input);
}

void CameraManager::OnShake(const Sim::cShakeCameraEvent& event)
{
    if (event.cameraManagerId == kManagerId && !stack.empty())
        stack.back().shake = {static_cast<ShakeKind>(event.kind), event.duration, event.magnitude, event.speed};
}

void CameraManager::OnPush(const Sim::cPushCameraEvent& event)
{
    if (event.cameraManagerId != kManagerId)
        return;
    if (PushFromSettings(event.cameraId, event.context ? event.context->subject : nullptr) && event.setDefault)
        defaultCameraId = event.cameraId;
}

void CameraManager::OnPop(const Sim::cPopCameraEvent& event)
{
    if (event.cameraManagerId != kManagerId)
        return;
    PopCamera(event.cameraId);
    if (event.ease)
        ease = *event.ease;
}

void CameraManager::SetViewport(Vect2 origin, Vect2 size)
{
    viewport = {origin, size};
    for (const sCameraStackEntry& entry : stack)
        entry.camera->SetViewportSize(size.MultiplyComponents({kReferenceWidth, kReferenceHeight}));
}

void CameraManager::ReadPanInput(const Input::sControllerState& controller)
{
    for (const sCameraStackEntry& entry : stack)
        entry.camera->ReadPanInput(controller, *this);
}

void CameraManager::Update(float dt)
{
    if (stack.empty())
        return;
    UpdateCameras(dt);
    const float easedDt = ease.rate * dt;
    MoveTowards(ClampToLevel(GetTopCamera()->GetViewRect()), easedDt);
    UpdateFinalView(easedDt);
}

void CameraManager::UpdateCameras(float dt)
{
    const bool isInputAllowed = std::ranges::none_of(simulation.GetRegistry().GetPlayerItems(),
                                                     [](const Sim::cGameItem* item) { return item->State().disabled; });
    for (const sCameraStackEntry& entry : stack)
    {
        entry.camera->Update(*this, dt);
        entry.camera->UpdatePan(*this, dt, isInputAllowed);
    }
}

/// The ease's time runs on between jumps of the target, so once it is up the view follows the target exactly.
void CameraManager::MoveTowards(const sViewRect& wanted, float dt)
{
    const float targetMove = LargestDifference(wanted, std::exchange(targetView, wanted));
    if (mustSnap || IsZero(startView) || LargestDifference(wanted, currentView) < settings.snapDistance)
        return Snap();
    if (targetMove > settings.easeDistance)
    {
        startView = currentView;
        easeTime = 0.0;
    }
    easeTime += dt;
    currentView = BlendView();
}

void CameraManager::Snap()
{
    currentView = startView = targetView;
    easeTime = ease.duration;
    ease = GetTopCamera()->GetEase();
    mustSnap = false;
}

/// Not `Vect2::Lerp`: a piecewise ease may overshoot.
sViewRect CameraManager::BlendView() const
{
    const float done = EvaluateEase(static_cast<float>(easeTime), ease);
    return {targetView.origin * done + startView.origin * (1.0f - done),
            targetView.size * done + startView.size * (1.0f - done)};
}

void CameraManager::UpdateFinalView(float dt)
{
    sCameraStackEntry& top = stack.back();
    top.shake.Update(dt);
    previousFinalView = IsZero(finalView) ? currentView : finalView;
    finalView = ClampToLevel({currentView.origin + top.shake.offset + top.camera->GetPan(), currentView.size});
}

/// A view that is larger than the level is pinned to the origin and shrunk, keeping its shape.
sViewRect CameraManager::ClampToLevel(sViewRect view) const
{
    const Vect2 level = simulation.GetLevelData().GetWorldSize();
    const float aspect = view.size.x / view.size.y;
    view.origin = Vect2::Max(view.origin, {});
    if (const float excess = PushBack(view.origin.x, view.size.x, level.x); excess > 0.0f)
        view.size -= {excess, excess / aspect};
    if (const float excess = PushBack(view.origin.y, view.size.y, level.y); excess > 0.0f)
        view.size -= {excess * aspect, excess};
    return view;
}

void CameraManager::WriteFrameView(Replay::sReplayPacket& frame) const
{
    frame.cameraRect = finalView;
    frame.sceneRect = {finalView.origin + (finalView.origin - previousFinalView.origin) * kLeadTicks, finalView.size};
    frame.viewport = viewport;
}
