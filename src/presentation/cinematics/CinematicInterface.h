#pragma once

#include "sim/core/Fwd.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Input
{
struct sRumble;
}

namespace Presentation
{

/// The widget that a movie plays in, as the toolkit reads it from a cinematic. Only the overlay screen looks inside.
class MovieWidget
{
public:
    virtual ~MovieWidget() = default;
};

/// A widget that shows one movie. Destroying it removes it from its screen.
class Movie
{
public:
    virtual ~Movie() = default;

    virtual void Open(const std::string& path) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetVisible(bool visible) = 0;
    /// In fractions of the screen, y up.
    virtual void Place(Vect2 centre, Vect2 size) = 0;
    virtual void SetHoldLastFrame(bool hold) = 0;
    /// No file is open, or its last frame has been shown.
    virtual bool IsFinished() const = 0;
};

class OverlayScreen
{
public:
    virtual ~OverlayScreen() = default;

    /// Null when the widget cannot be made.
    virtual std::unique_ptr<Movie> CreateMovie(const std::string& name, const MovieWidget& widget) = 0;
};

/// The screen that draws the HUD.
class GameScreen
{
public:
    virtual ~GameScreen() = default;

    virtual bool IsDrawn() const = 0;
    virtual void SetDrawn(bool drawn) = 0;
};

/// The stage on which cinematics play. Whatever it hands out may be null; by itself it has nothing.
class CinematicInterface
{
public:
    virtual ~CinematicInterface() = default;

    virtual OverlayScreen* GetOverlayScreen() { return nullptr; }
    virtual GameScreen* GetGameScreen() { return nullptr; }
    virtual void SetLetterbox(bool /*shown*/) {}
    virtual Sim::cSimulation* GetSimulation() { return nullptr; }
};

/// The running game and its controllers, which cinematics reach with or without a stage.
class CinematicHost
{
public:
    virtual ~CinematicHost() = default;

    virtual Sim::cSimulation& GetRunningSimulation() = 0;
    /// Pauses nest.
    virtual void PauseGame(bool pause) = 0;
    /// On every controller.
    virtual void AddRumble(const Input::sRumble& rumble, std::uint32_t id) = 0;
    virtual void StopAllRumble() = 0;
};

} // namespace Presentation
