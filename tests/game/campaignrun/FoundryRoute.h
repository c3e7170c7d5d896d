#pragma once

#include "game/campaignrun/Course.h"

#include <functional>

/// The foundry's routes, stretch by stretch, as controller records: the same records whatever plays them, with or
/// without the screens.
class FoundryRoute
{
public:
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
