#pragma once

#include "presentation/cinematics/Action.h"
#include "util/StaticFactory.h"

namespace Presentation
{

/// The kinds of action that cinematic files may use: here the movie, the sounds, the mixes and the event.
class Factory : public Util::StaticFactory<ActionDefinition>
{
public:
    Factory();
    virtual ~Factory() = default;
};

/// Adds the kinds that act on the running game: rumble, the HUD, pausing and quitting.
class GameCinematicFactory final : public Factory
{
public:
    GameCinematicFactory();
};

} // namespace Presentation
