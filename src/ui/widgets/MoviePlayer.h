#pragma once

#include "ui/Widget.h"
#include "ui/widgets/DuloMovie.h"

namespace UI
{

/// A form's handle on a movie widget. Destroying it stops the movie.
class MoviePlayer final : public TypedWidget<DuloMovie, WidgetType::MoviePlayer>
{
public:
    MoviePlayer() = default;
    ~MoviePlayer() override;
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    /// Passes the movie's events to the callbacks, and never handles them; it looks at no other kind.
    bool HandleEvent(const UIEvent& event) override;

    /// Bound, and the movie is paused.
    bool IsPaused() const;
    /// Bound, and nothing is open or the last frame shows.
    bool IsFinished() const;

    Callback<> onStopped;
    Callback<MoviePlayer&, bool> onPaused;
};

} // namespace UI
