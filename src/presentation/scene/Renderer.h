#pragma once

#include "rendering/device/PostEffects.h"
#include "sim/core/Fwd.h"
#include "util/AABB.h"
#include "util/Vect2.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Input
{
class ControllerInterface;
}

namespace Rendering
{

struct sRenderContext;

/// Turns one frame packet into one picture. The graphics device, the thread manager, the effect services and the
/// managers of textures and animations must outlive it.
class cRenderer
{
public:
    /// Moves and scales the camera of every frame, for looking around while debugging.
    struct sCameraAdjustment
    {
        Vect2 offset;
        float zoom = 1.0f;
    };

    cRenderer();
    virtual ~cRenderer();

    /// Draws and presents a frame: black when there is no packet.
    void Render(float dt, const Replay::sReplayPacket* packet);

    /// Waits for the tiles that the packet shows, so that a level does not open on placeholders. False when the
    /// packet shows no level yet.
    bool PreloadTiles(const Replay::sReplayPacket& packet);
    /// Call this before a level that has been drawn is unloaded.
    void ForgetLevel();

    /// Frames a second, over the last period of more than a second.
    float GetFrameRate() const { return frameRate; }

    bool showFrameRate = true;
    sCameraAdjustment cameraAdjustment;
    std::optional<FGraphics::sGaussianBlur> blurOverride; ///< For debugging the bloom and the fog.
    std::string debugText;
    const Input::ControllerInterface* glyphSource = nullptr; ///< Whose buttons the texts of effects show.
    /// Fills the list, empty when called, with where the screens will draw over the world this frame, on the
    /// reference screen with its origin at the bottom left. The texts of effects give way there.
    std::function<void(std::vector<AABB>& areas)> findCoveredAreas;

protected:
    using Clock = std::chrono::steady_clock;

    /// Draws behind the items of a packet that has no level.
    virtual void BeforeItems() {}
    /// Draws over the scene. Called for every frame; `packet` is null when there was no scene.
    virtual void AfterScene(float dt, const Replay::sReplayPacket* packet) = 0;

    void DrawDebugText() const;

private:
    struct sState;

    sRenderContext MakeContext(const Replay::sReplayPacket& packet);
    void RenderScene(const Replay::sReplayPacket& packet);
    void DrawWithoutLevel(const sRenderContext& context);
    void UpdateFrameRate();

    std::unique_ptr<sState> state;
    float frameRate = 0.0f;
    int framesInPeriod = 0;
    Clock::time_point periodStart = Clock::now();
};

} // namespace Rendering
