#pragma once

#include "presentation/cameras/CameraShake.h"
#include "sim/core/Fwd.h"
#include "sim/output/CameraEase.h"
#include "sim/output/ViewRect.h"

#include <cstdint>
#include <memory>
#include <vector>

class Camera;
class CameraSettings;

namespace Input
{
struct sControllerState;
}

namespace Sim
{
struct cPopCameraEvent;
struct cPushCameraEvent;
struct cShakeCameraEvent;
} // namespace Sim

/// Decides what part of the level is seen. Every camera of its stack keeps moving; the view snaps or eases to the top
/// one's, takes on its shake and its pan, and stays inside the level. With no camera the view is zero.
class CameraManager
{
public:
    static constexpr std::uint32_t kNoCamera = UINT32_MAX;

    CameraManager(const CameraSettings& settings, const Sim::cSimulation& simulation);
    ~CameraManager();

    /// Starts over with that camera alone.
    void Reset(std::uint32_t cameraId);
    /// Makes it the default camera and puts it on top of those that are there.
    void RestoreCamera(std::uint32_t cameraId);
    void PushCamera(std::unique_ptr<Camera> camera, std::uint32_t cameraId);
    /// Removes the topmost camera of that id, wherever it is in the stack.
    void PopCamera(std::uint32_t cameraId);
    void HandleExternalEvent(const Sim::cSimExternalEvent& event);
    /// In fractions of the screen. It reaches only the cameras that are stacked now.
    void SetViewport(Vect2 origin, Vect2 size);

    /// Before each step of the simulation.
    void ReadPanInput(const Input::sControllerState& controller);
    /// After each step, with the unscaled tick.
    void Update(float dt);
    void WriteFrameView(Replay::sReplayPacket& frame) const;

    const Sim::sViewRect& GetFinalView() const { return finalView; }
    /// The camera that a quick restore brings back, or `kNoCamera`.
    std::uint32_t GetDefaultCameraId() const { return defaultCameraId; }
    /// Null when the stack is empty.
    const Camera* GetTopCamera() const { return stack.empty() ? nullptr : stack.back().camera.get(); }
    const CameraSettings& GetSettings() const { return settings; }
    const Sim::cSimulation& GetSimulation() const { return simulation; }

private:
    struct sCameraStackEntry
    {
        std::uint32_t cameraId;
        std::unique_ptr<Camera> camera;
        sCameraShake shake;
    };

    /// False when the level has no such camera.
    bool PushFromSettings(std::uint32_t cameraId, const Sim::cGameItem* subject);
    void OnShake(const Sim::cShakeCameraEvent& event);
    void OnPush(const Sim::cPushCameraEvent& event);
    void OnPop(const Sim::cPopCameraEvent& event);
    void ForgetView();

    void UpdateCameras(float dt);
    void MoveTowards(const Sim::sViewRect& wanted, float dt);
    void Snap();
    Sim::sViewRect BlendView() const;
    void UpdateFinalView(float dt);
    Sim::sViewRect ClampToLevel(Sim::sViewRect view) const;

    const CameraSettings& settings;
    const Sim::cSimulation& simulation;
    Sim::sViewRect viewport{{}, {1.0f, 1.0f}};
    std::vector<sCameraStackEntry> stack; ///< Bottom first.
    std::uint32_t defaultCameraId = kNoCamera;

    Sim::sViewRect startView;   ///< Where the ease began.
    Sim::sViewRect targetView;  ///< The top camera's, inside the level.
    Sim::sViewRect currentView; ///< On its way from the one to the other.
    Sim::sViewRect finalView;   ///< With the shake and the pan.
    Sim::sViewRect previousFinalView;
    sCameraEase ease;
    double easeTime = 0.0;
    bool mustSnap = false;
};
