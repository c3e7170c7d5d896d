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

namespace UI
{
class Form;
}

/// Lets a level's cinematics act on its game for as long as it lives, and stops them when it goes. Its movies play
/// on the overlay's screen; without one they end at once. Make it before the game starts, and update the
/// choreographer after each frame step.
class cCinematicStage final : private Presentation::CinematicInterface,
                              private Presentation::CinematicHost,
                              private Presentation::OverlayScreen
{
public:
    enum class Role
    {
        HostAndStage, ///< Also the stage: for a game with no in-game screen, whose cinematics it skips itself.
        HostOnly,     ///< The in-game screen is the stage, and skips.
    };

    /// Without `input` nothing rumbles.
    cCinematicStage(Presentation::Choreographer& choreographer, cGame& game, Input::cInputThreadPC* input = nullptr,
                    Role role = Role::HostAndStage);
    ~cCinematicStage() override;
    cCinematicStage(const cCinematicStage&) = delete;
    cCinematicStage& operator=(const cCinematicStage&) = delete;

    /// A press of accept or cancel skips what is playing, if all of it may be skipped.
    void OnInputEvent(const Input::sInputEvent& event);
    /// The form whose screen shows the movies; null for none. It must outlive the stage.
    void SetOverlay(const UI::Form* form) { overlay = form; }

private:
    Presentation::OverlayScreen* GetOverlayScreen() override;
    std::unique_ptr<Presentation::Movie> CreateMovie(const std::string& name,
                                                     const Presentation::MovieWidget& widget) override;
    Sim::cSimulation* GetSimulation() override { return &GetRunningSimulation(); }
    Sim::cSimulation& GetRunningSimulation() override;
    void PauseGame(bool pause) override;
    void AddRumble(const Input::sRumble& rumble, std::uint32_t id) override;
    void StopAllRumble() override;

    Presentation::Choreographer& choreographer;
    cGame& game;
    Input::cInputThreadPC* input;
    const UI::Form* overlay = nullptr;
    Role role;
};
