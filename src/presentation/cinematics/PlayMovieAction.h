#pragma once

#include "presentation/cinematics/Action.h"
#include "presentation/cinematics/CinematicFormat.h"

#include <cstdint>

namespace Presentation
{

/// Reads the widget of a movie in the toolkit's layout format, at that layout version; null, with the reader
/// failed, when it cannot.
using MovieWidgetReader = std::unique_ptr<MovieWidget> (*)(BinaryReader& reader, std::uint32_t layoutVersion);
/// Set before any cinematic is read. Without one, a cinematic that plays a movie does not load.
void SetMovieWidgetReader(MovieWidgetReader reader);

/// Shows a movie on the overlay screen, and lasts as long as the movie does. Without that screen it ends at once.
class PlayMovieActionDefinition final : public ActionDefinition
{
public:
    std::unique_ptr<Action> CreateAction(const sActionContext& context) const override;

private:
    class PlayMovieAction;

    void ReadBody(BinaryReader& reader) override;

    std::unique_ptr<MovieWidget> widget;
    std::string movieName;
    sMovieLayout layout;
    bool holdLastFrame = false;
};

} // namespace Presentation
