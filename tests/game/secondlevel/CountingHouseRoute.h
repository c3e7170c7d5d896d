#pragma once

#include "game/campaignrun/Course.h"

#include <functional>

/// The counting house's routes, stretch by stretch, as controller records: the same records whatever plays them,
/// with or without the screens.
class CountingHouseRoute
{
public:
    explicit CountingHouseRoute(sCourse course) : course(std::move(course)) {}

    /// From the dark, a dart for the lamp that shows the scaffold to the doorman; then up.
    void ClimbTheScaffoldUnlit();
    /// Over the doorman by the zip line, and back along the roof for the scroll.
    void CrossOverTheDoorman();
    /// Out of the vent while the clerk walks away, behind the curtain while he comes back, and on at his back.
    void SlipPastTheClerk();
    /// As above, but out from behind the curtain to strike the clerk down from behind.
    void StrikeDownTheClerk();
    void LeaveWithTheLedger();
    /// Every stretch, unseen and sparing the clerk.
    void PlayCarefully();
    /// As a first-time player plays it, by what the hints say alone: each move some ticks after the moment that the
    /// stretches above take, a tap of the jump key for the cable, and E a little short of the curtain's middle.
    void PlayAsANewcomer(int late);

private:
    bool Has(cHashedString key) const;
    std::function<bool()> ClerkHeads(bool right, float beyond) const;
    void WaitBehindTheCurtain();

    sCourse course;
};
