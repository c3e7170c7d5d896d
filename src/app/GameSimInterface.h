#pragma once

#include "presentation/cameras/CameraManager.h"
#include "presentation/view/FOWView.h"
#include "presentation/view/LayerTilerSet.h"
#include "presentation/view/PropertyRegionView.h"
#include "sim/core/Fwd.h"
#include "sim/output/SimExternalInterface.h"

#include <functional>

class cGame;

/// Carries out what a game's simulation asks of the presentation, and owns the presentation's state of the level.
class GameSimInterface final : public SimExternalInterface
{
public:
    using EventObserver = std::function<void(const Sim::cSimExternalEvent&)>;

    /// The game's simulation exists already.
    explicit GameSimInterface(cGame& game);

    /// The observer, such as the game screen, sees each event before anything else does.
    void SetEventObserver(EventObserver observer) { eventObserver = std::move(observer); }

    void SetUsingKeyboardAndMouse(bool inUse) { usingKeyboardAndMouse = inUse; }

    CameraManager& GetCameraManager() { return cameras; }

    /// After each step of the simulation, with the unscaled tick.
    void Update(float dt);
    /// Adds the presentation's part to a packet that the simulation has filled.
    void FillFramePacket(Replay::sReplayPacket& frame);

    void StartLevel() override;
    void HandleExternalEvent(const Sim::cSimExternalEvent& event) override;
    void SetFog(bool enabled, float desaturation) override { fog.SetFog(enabled, desaturation); }
    bool IsUsingKeyboardAndMouse() const override { return usingKeyboardAndMouse; }
    bool IsFogEnabled() const override { return fog.IsFogEnabled(); }

private:
    cGame& game;
    EventObserver eventObserver;
    CameraManager cameras;
    cLayerTilerSet tilers;
    cPropertyRegionView regions;
    cFOWView fog;
    bool usingKeyboardAndMouse = false;
};
