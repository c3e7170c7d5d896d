#pragma once

#include "support/game/Pilot.h"

#include <functional>
#include <string_view>

namespace Sim
{
class cGameItem;
}

/// The foundry's unseen run, stretch by stretch, as controller records: the same records whatever plays them.
class FoundryRoute
{
public:
    struct sCourse
    {
        Pilot& pilot;
        /// The level's item of that name.
        std::function<Sim::cGameItem&(std::string_view)> item;
        /// What the player does to skip the opening cinematic, between two ticks.
        std::function<void()> skipTheOpening;
        std::function<bool()> hasEnded;
    };

    explicit FoundryRoute(sCourse course) : course(std::move(course)) {}

    void SkipTheOpening();
    void ReachTheTower();
    void ReachTheWorkshop();
    void OpenTheInnerDoor();
    void TakeTheSeal();
    void LeaveByTheCranes();
    /// Every stretch, from the opening to the exit.
    void PlayUnseen();

private:
    /// Whether the keeper faces that way and has gone past x.
    std::function<bool()> KeeperHeads(bool right, float beyond) const;
    void TakeDownTheSentry();

    sCourse course;
};
