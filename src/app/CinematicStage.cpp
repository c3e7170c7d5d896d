#include "app/CinematicStage.h"

#include "input/InputEvent.h"
#include "input/InputThread.h"
#include "presentation/cinematics/Choreographer.h"
#include "session/Game.h"
#include "ui/Form.h"
#include "ui/movie/CinematicMovies.h"

cCinematicStage::cCinematicStage(Presentation::Choreographer& choreographer, cGame& game, Input::cInputThreadPC* input,
                                 Role role)
    : choreographer(choreographer), game(game), input(input), role(role)
{
    if (role == Role::HostAndStage)
        choreographer.SetStage(this);
    choreographer.SetHost(this);
}

cCinematicStage::~cCinematicStage()
{
    choreographer.StopAll();
    if (role == Role::HostAndStage)
        choreographer.SetStage(nullptr);
    choreographer.SetHost(nullptr);
}

void cCinematicStage::OnInputEvent(const Input::sInputEvent& event)
{
    const bool asksToSkip = Input::IsPressEvent(event) && (Input::IsAcceptInput(event) || Input::IsCancelInput(event));
    if (!asksToSkip || !choreographer.IsPlaying() || !choreographer.CanSkipAll())
        return;
    if (input)
        input->ForgetPresses();
    choreographer.Skip();
}

Presentation::OverlayScreen* cCinematicStage::GetOverlayScreen()
{
    return overlay && overlay->GetScreen() ? this : nullptr;
}

std::unique_ptr<Presentation::Movie> cCinematicStage::CreateMovie(const std::string& name,
                                                                  const Presentation::MovieWidget& widget)
{
    UI::Screen* screen = overlay ? overlay->GetScreen() : nullptr;
    return screen ? cScreenMovie::Create(*screen, name, widget) : nullptr;
}

Sim::cSimulation& cCinematicStage::GetRunningSimulation()
{
    return game.GetSimulation();
}

void cCinematicStage::PauseGame(bool pause)
{
    game.Pause(pause);
}

void cCinematicStage::AddRumble(const Input::sRumble& rumble, std::uint32_t id)
{
    if (input)
        input->AddRumble(rumble, id);
}

void cCinematicStage::StopAllRumble()
{
    if (input)
        input->StopAllRumble();
}
