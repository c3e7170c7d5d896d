#pragma once

#include "support/game/Pilot.h"

#include <functional>
#include <string_view>

namespace Sim
{
class cGameItem;
}

/// What a route needs of whatever plays it, with or without the screens.
struct sCourse
{
    Pilot& pilot;
    /// The level's item of that name.
    std::function<Sim::cGameItem&(std::string_view)> item;
    /// What the player does to skip the opening cinematic, between two ticks.
    std::function<void()> skipTheOpening;
    std::function<bool()> hasEnded;
};
