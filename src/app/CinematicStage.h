#pragma once

#include "presentation/cinematics/CinematicInterface.h"

class cGame;

namespace Input
{
class cInputThreadPC;
struct sInputEvent;
} // namespace Input

namespace Presentation
{
class Choreographer;
}

/// Lets a level's cinematics act on its game for as long as it lives, and stops them when it goes. It has no screens,
/// so movies end at once. Make it before the game starts, and update the choreographer after each frame step.
class cCinematicStage final : private Presentation::CinematicInterface, private Presentation::CinematicHost
{
public:
    /// Without `input` nothing rumbles.
    cCinematicStage(Presentation::Choreographer& choreographer, cGame& game, Input::cInputThreadPC* input = nullptr);
    ~cCinematicStage() override;
    cCinematicStage(const cCinematicStage&) = delete;
    cCinematicStage& operator=(const cCinematicStage&) = delete;

    /// A press of accept or cancel skips what is playing, if all of it may be skipped.
    void OnInputEvent(const Input::sInputEvent& event);

private:
    Sim::cSimulation* GetSimulation() override { return &GetRunningSimulation(); }
    Sim::cSimulation& GetRunningSimulation() override;
    void PauseGame(bool pause) override;
    void AddRumble(const Input::sRumble& rumble, std::uint32_t id) override;
    void StopAllRumble() override;

    Presentation::Choreographer& choreographer;
    cGame& game;
    Input::cInputThreadPC* input;
};
