#pragma once

#include "presentation/cinematics/Action.h"
#include "presentation/cinematics/CinematicFormat.h"
#include "presentation/cinematics/MoviePlayerDefinition.h"

namespace Presentation
{

/// Shows a movie on the overlay screen, and lasts as long as the movie does. Without that screen it ends at once.
class PlayMovieActionDefinition final : public ActionDefinition
{
public:
    std::unique_ptr<Action> CreateAction(const sActionContext& context) const override;

private:
    class PlayMovieAction;

    void ReadBody(BinaryReader& reader) override;

    sMoviePlayerDefinition widget;
    std::string movieName;
    sMovieLayout layout;
    bool holdLastFrame = false;
};

} // namespace Presentation
