#pragma once

#include "presentation/scene/BusyIndicator.h"
#include "presentation/scene/Renderer.h"
#include "sim/output/ViewRect.h"
#include "util/AABB.h"
#include "util/AppMessageBus.h"

#include <functional>

namespace Rendering
{

/// Where the busy icon shows, in pixels of the 1280 x 720 screen from its lower left: the screens keep clear of it.
inline constexpr AABB kBusyIconBox{{1152.0f, 36.0f}, {1216.0f, 100.0f}};

/// The icon in its box over whatever is drawn, with its own matrices.
void DrawBusyIcon(float alpha);

/// The game's renderer. Over the scene it draws the busy icon and the debug text, and it tells the sound system where
/// the frame's sounds are.
class cVendrillsRenderer final : public cRenderer
{
public:
    /// Listens to the bus for as long as it lives.
    explicit cVendrillsRenderer(AppMessageBus& bus);
    ~cVendrillsRenderer() override;

    /// Draws the screens over the scene, under the busy icon.
    using ScreenDrawing = std::function<void(float dt, const Replay::sReplayPacket* packet)>;
    void SetUIDraw(ScreenDrawing draw) { drawScreens = std::move(draw); }

    /// That of the last frame that had a scene.
    const Sim::sViewRect& GetCameraRect() const { return cameraRect; }

private:
    void AfterScene(float dt, const Replay::sReplayPacket* packet) override;
    void OnAppMessage(const sMessage& message);

    AppMessageBus& bus;
    AppMessageBus::ListenerId listenerId;
    Sim::sViewRect cameraRect;
    cBusyIndicator busy;
    ScreenDrawing drawScreens;
};

} // namespace Rendering
