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
    /// Across the steam, unless he is past it already, as he is when restored at the door's checkpoint.
    void OpenTheInnerDoor();
    /// From the start, unseen, up to the workshop's inner door and through it.
    void ReachTheInnerDoorOpen();
    void TakeDownTheSentry(); ///< The first half of taking the seal, which leaves his body in the light.
    void TakeTheSeal();
    /// From the workshop's door by the hoist and the cable to the gate's roof, and by the hook onto the first perch.
    void ReachTheFirstGateHook();
    void LeaveByTheCranes();
    /// Every stretch, from the opening to the exit.
    void PlayUnseen();
    /// As a first-time player plays it, by the route that the hints show: each move, the opening's skip too, started a
    /// second after a tuned route would start it, and the doorway used a little off its middle.
    void PlayByTheHints();

    /// From the inner door: straight at the sentry until the alarm is up, back out of his sight, and in again
    /// after him until he kills the player.
    void RunAtTheSentryUntilKilled();
    /// Until the player stands again at the last checkpoint, and a little longer.
    void WaitToBeRestored();
    bool IsAlarmRaised() const;

private:
    /// Whether the keeper faces that way and has gone past x.
    std::function<bool()> KeeperHeads(bool right, float beyond) const;
    /// Whether the hoist stands at x.
    std::function<bool()> HoistAt(float x) const;
    /// The hints' route, stretch by stretch.
    void FollowTheStreetsHints();
    void FollowTheRoofsHints();
    void FollowTheWorkshopsHints();
    void FollowTheCranesHints();

    sCourse course;
};
