#pragma once

#include "support/game/Pilot.h"

#include <functional>
#include <string_view>

namespace Sim
{
class cGameItem;
}

/// The foundry's routes, stretch by stretch, as controller records: the same records whatever plays them, with or
/// without the screens.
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
    void TakeDownTheSentry(); ///< The first half of taking the seal, which leaves his body in the light.
    void TakeTheSeal();
    void LeaveByTheCranes();
    /// Every stretch, from the opening to the exit.
    void PlayUnseen();

    /// From the inner door: straight at the sentry until the alarm is up, back out of his sight, and in again
    /// after him until he kills the player.
    void RunAtTheSentryUntilKilled();
    /// Until the player stands again at the last checkpoint, and a little longer.
    void WaitToBeRestored();
    bool IsAlarmRaised() const;

private:
    /// Whether the keeper faces that way and has gone past x.
    std::function<bool()> KeeperHeads(bool right, float beyond) const;

    sCourse course;
};
