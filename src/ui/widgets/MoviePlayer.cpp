#include "ui/widgets/MoviePlayer.h"

#include "ui/UIEvent.h"

namespace UI
{

MoviePlayer::~MoviePlayer()
{
    if (DuloMovie* movie = Get())
        movie->Stop();
}

bool MoviePlayer::HandleEvent(const UIEvent& event)
{
    if (event.kind == UIEventKind::MovieStopped && onStopped)
        onStopped();
    else if (event.kind == UIEventKind::MoviePaused && onPaused)
        onPaused(*this, static_cast<const UIEvent_MoviePaused&>(event).paused);
    return false;
}

bool MoviePlayer::IsPaused() const
{
    return Get() && Get()->IsPaused();
}

bool MoviePlayer::IsFinished() const
{
    return Get() && Get()->IsFinished();
}

} // namespace UI
