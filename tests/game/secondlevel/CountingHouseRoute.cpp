#include "game/secondlevel/CountingHouseRoute.h"

#include "sim/core/GameItem.h"

using enum Input::GameControl;

namespace
{

constexpr int kFullJump = 20;
/// A jump key pressed as a person taps it, a tenth of a second.
constexpr int kTappedJump = 6;
constexpr float kCurtain = 3960.0f;
constexpr float kShortOfTheMiddle = 40.0f;

} // namespace

void CountingHouseRoute::ClimbTheScaffoldUnlit()
{
    course.pilot.Wait(30).WalkTo(1000).Tap(Throw);
    course.pilot.Until([&] { return StateNameOf(course.item("quay_lamp")) == "broken"; }, 120);
    course.pilot.WalkTo(1480).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Wait(20);
}

void CountingHouseRoute::CrossOverTheDoorman()
{
    course.pilot.WalkTo(1720).Tap(Jump, kFullJump).UntilState("zip"_hash).UntilOnGround();
    course.pilot.WalkTo(2480).Wait(10).Tap(Use).Wait(30).WalkTo(3060);
}

void CountingHouseRoute::WaitBehindTheCurtain()
{
    course.pilot.WalkTo(3540).Until(ClerkHeads(true, 4300.0f), 1800);
    course.pilot.WalkTo(3960).Tap(Use).Until(ClerkHeads(false, 3880.0f), 1800);
}

void CountingHouseRoute::SlipPastTheClerk()
{
    WaitBehindTheCurtain();
    course.pilot.WalkTo(4850).Tap(Use).Wait(20);
}

void CountingHouseRoute::StrikeDownTheClerk()
{
    WaitBehindTheCurtain();
    course.pilot.Hold(Left).Until([&] { return Has("hasstealthkillvictim"_hash); }).Release().Tap(Attack);
    course.pilot.Until([&] { return StateNameOf(course.item("clerk")) == "dead"; }).Wait(5);
    course.pilot.WalkTo(4850).Tap(Use).Wait(20);
}

void CountingHouseRoute::LeaveWithTheLedger()
{
    course.pilot.WalkTo(5150).Tap(Use).Wait(30);
    course.pilot.Hold(Right).Until([&] { return course.hasEnded(); });
}

void CountingHouseRoute::PlayCarefully()
{
    ClimbTheScaffoldUnlit();
    CrossOverTheDoorman();
    SlipPastTheClerk();
    LeaveWithTheLedger();
}

void CountingHouseRoute::PlayAsANewcomer(int late)
{
    Pilot& pilot = course.pilot;
    // Where the lamp's hint is read, from the dark.
    pilot.Wait(late).WalkTo(820).Wait(late).Tap(Throw);
    pilot.Until([&] { return StateNameOf(course.item("quay_lamp")) == "broken"; }, 120);
    pilot.Wait(late).WalkTo(1480).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Release();
    // Under the cable.
    pilot.Wait(late).WalkTo(1700).Wait(late).Tap(Jump, kTappedJump).UntilState("zip"_hash);
    pilot.UntilOnGround();
    // The hall, by its hint: from the vent he watches the clerk come to his stop by it and turn away, and follows him
    // to the curtain; behind it until he has gone by, and on at his back.
    pilot.Wait(late).WalkTo(3540).Until(ClerkHeads(false, 4000.0f), 1800).Until(ClerkHeads(true, 3900.0f), 1800);
    pilot.Wait(late);
    pilot.WalkTo(kCurtain - kShortOfTheMiddle).Tap(Use);
    pilot.Until(ClerkHeads(false, 3880.0f), 1800).Wait(late);
    pilot.WalkTo(4850).Tap(Use).Wait(late);
    LeaveWithTheLedger();
}

bool CountingHouseRoute::Has(cHashedString key) const
{
    sValue value;
    course.pilot.Player().GetValue(key, value);
    return value.AsBool();
}

std::function<bool()> CountingHouseRoute::ClerkHeads(bool right, float beyond) const
{
    // Looked up on each tick: a restore after a death makes the level's items anew.
    return [this, right, beyond] {
        const Sim::cGameItem& clerk = course.item("clerk");
        const float x = clerk.GetPosition().x;
        return clerk.IsFacingRight() == right && (right ? x > beyond : x < beyond);
    };
}
