#include "game/campaignrun/FoundryRoute.h"

#include "session/LocalGame.h"
#include "sim/core/GameItem.h"

#include <cmath>

using enum Input::GameControl;

namespace
{

constexpr int kFullJump = 20;
/// How long a first-time player takes to start each move.
constexpr int kSecondLate = 60;
/// Where he stands in the street's doorway when he uses it, a little off its middle.
constexpr float kInTheDoorway = 1220.0f - 40.0f;

bool Has(const Sim::cGameItem& item, cHashedString key)
{
    sValue value;
    item.GetValue(key, value);
    return value.AsBool();
}

} // namespace

void FoundryRoute::SkipTheOpening()
{
    course.pilot.Wait(60);
    course.skipTheOpening();
    course.pilot.Wait(30);
}

void FoundryRoute::ReachTheTower()
{
    course.pilot.Hold(Right).UntilX(660).Tap(Jump, kFullJump).UntilOnGround().WalkTo(1190).Tap(Use);
    course.pilot.Until([&] { return course.item("watchman").GetPosition().x < 1120.0f; });
    course.pilot.Hold(Right).UntilX(2600).UntilOnGround();
    course.pilot.WalkTo(2880).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Wait(20);
    course.pilot.WalkTo(3060);
}

void FoundryRoute::ReachTheWorkshop()
{
    course.pilot.WalkTo(3220).Tap(Jump, kFullJump).UntilState("zip"_hash).UntilOnGround();
    // He lets go on the first swing while still rising, as the hint says: from its top he drops into the alley.
    course.pilot.Hold(Right, Run).UntilX(4980).Tap(Jump, kFullJump).UntilState("swing"_hash).UntilX(5520);
    course.pilot.Tap(Jump).UntilOnGround().WalkTo(6740);
}

void FoundryRoute::OpenTheInnerDoor()
{
    const Sim::cGameItem& steam = course.item("steam");
    if (course.pilot.Position().x < steam.GetPosition().x)
    {
        const auto steamIsSafe = [&] { return StateNameOf(steam) == "idle"; };
        course.pilot.WalkTo(6860).Until([&] { return !steamIsSafe(); }).Until(steamIsSafe);
    }
    course.pilot.WalkTo(7130).Tap(Use).Wait(20);
}

std::function<bool()> FoundryRoute::KeeperHeads(bool right, float beyond) const
{
    const Sim::cGameItem& keeper = course.item("keeper");
    return [&keeper, right, beyond] {
        const float x = keeper.GetPosition().x;
        return keeper.IsFacingRight() == right && (right ? x > beyond : x < beyond);
    };
}

void FoundryRoute::TakeDownTheSentry()
{
    // The crate hides his post from the keeper, who comes over it on each round.
    course.pilot.Until(KeeperHeads(false, 8500.0f)).Until(KeeperHeads(true, 8100.0f));
    course.pilot.Hold(Right)
        .Until([&] { return Has(course.pilot.Player(), "hasstealthkillvictim"_hash); })
        .Release()
        .Tap(Attack);
    course.pilot.Until([&] { return StateNameOf(course.item("sentry")) == "dead"; }).Wait(5);
}

void FoundryRoute::TakeTheSeal()
{
    TakeDownTheSentry();
    // Out of the light, the body is not found when the keeper comes by.
    course.pilot.Tap(Use).WalkTo(7290).Tap(Use).Wait(30);
    course.pilot.Until(KeeperHeads(false, 7900.0f)).Until(KeeperHeads(true, 7900.0f));

    course.pilot.Hold(Right).UntilX(7990).Release().UntilOnGround().Wait(10);
    course.pilot.Tap(Jump, kFullJump).UntilState("ceiling"_hash).Hold(Right).UntilX(8800).Release();
    course.pilot.Until(KeeperHeads(false, 8300.0f)).Tap(Down).UntilOnGround();
    course.pilot.Wait(30).Tap(Use).Wait(30);
}

std::function<bool()> FoundryRoute::HoistAt(float x) const
{
    const Sim::cGameItem& hoist = course.item("hoist");
    return [&hoist, x] { return std::abs(hoist.GetPosition().x - x) < 2.0f; };
}

void FoundryRoute::ReachTheFirstGateHook()
{
    course.pilot.WalkTo(8960).Tap(Use).Wait(20).WalkTo(9340);
    course.pilot.Until(HoistAt(9900.0f)).Until(HoistAt(9480.0f)).WalkTo(9480).Until(HoistAt(9900.0f));
    course.pilot.Tap(Jump, kFullJump)
        .UntilState("hang"_hash)
        .Hold(Right)
        .UntilX(10340)
        .Release()
        .Tap(Down)
        .UntilOnGround();
    course.pilot.Wait(20).Tap(Hook).UntilState("perch"_hash).Wait(30);
}

void FoundryRoute::LeaveByTheCranes()
{
    ReachTheFirstGateHook();
    course.pilot.Tap(Hook).UntilState("pulled"_hash).UntilState("perch"_hash).Wait(10);
    course.pilot.Hold(Right).Tap(Jump, 5).Until([&] { return course.hasEnded(); });
}

void FoundryRoute::ReachTheInnerDoorOpen()
{
    SkipTheOpening();
    ReachTheTower();
    ReachTheWorkshop();
    OpenTheInnerDoor();
}

void FoundryRoute::PlayUnseen()
{
    ReachTheInnerDoorOpen();
    TakeTheSeal();
    LeaveByTheCranes();
}

void FoundryRoute::PlayByTheHints()
{
    course.pilot.Wait(60 + kSecondLate);
    course.skipTheOpening();
    course.pilot.Wait(30);
    FollowTheStreetsHints();
    FollowTheRoofsHints();
    FollowTheWorkshopsHints();
    FollowTheCranesHints();
}

void FoundryRoute::FollowTheStreetsHints()
{
    Pilot& pilot = course.pilot;
    // A held jump over the block, and into the doorway before the watchman comes by.
    pilot.Wait(kSecondLate).WalkTo(640).Wait(kSecondLate);
    pilot.Hold(Right).Tap(Jump, kFullJump).UntilX(900).UntilOnGround().WalkTo(kInTheDoorway).Wait(kSecondLate);
    pilot.Tap(Use).Until([&] { return course.item("watchman").GetPosition().x < 1120.0f; }).Wait(kSecondLate);
    // Walked into, the gatehouse's wall climbs; then the ladder, and the tower's top.
    pilot.WalkTo(2440).Wait(kSecondLate).Hold(Right).UntilX(2600).UntilOnGround();
    pilot.WalkTo(2880).Wait(kSecondLate).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Wait(20);
}

void FoundryRoute::FollowTheRoofsHints()
{
    Pilot& pilot = course.pilot;
    pilot.WalkTo(3200).Wait(kSecondLate).Tap(Jump, kFullJump).UntilState("zip"_hash).UntilOnGround();
    pilot.WalkTo(4985).Wait(kSecondLate).Tap(Hook).UntilState("perch"_hash).Wait(kSecondLate);
    // Short of the roof, the workshop's end wall climbs.
    pilot.Hold(Right).Tap(Jump, kFullJump).UntilX(5760).UntilOnGround().WalkTo(6740).Wait(kSecondLate);
}

void FoundryRoute::FollowTheWorkshopsHints()
{
    Pilot& pilot = course.pilot;
    const Sim::cGameItem& steam = course.item("steam");
    const auto steamIsSafe = [&] { return StateNameOf(steam) == "idle"; };
    pilot.WalkTo(6860).Until([&] { return !steamIsSafe(); }).Until(steamIsSafe).Wait(kSecondLate);
    pilot.WalkTo(7130).Wait(kSecondLate).Tap(Use).Wait(20);
    // Up by the shelf, and along the ceiling over both guards; down once the keeper has turned his back on the seal.
    pilot.WalkTo(7300).Wait(kSecondLate).Tap(Jump, kFullJump).UntilOnGround().Wait(kSecondLate);
    pilot.Tap(Jump, kFullJump).UntilState("ceiling"_hash).Wait(kSecondLate).Hold(Right).UntilX(8800).Release();
    pilot.Until(KeeperHeads(false, 8300.0f)).Wait(kSecondLate).Tap(Down).UntilOnGround();
    pilot.Wait(kSecondLate).Tap(Use).Wait(30);
}

void FoundryRoute::FollowTheCranesHints()
{
    Pilot& pilot = course.pilot;
    pilot.WalkTo(8960).Wait(kSecondLate).Tap(Use).Wait(20).WalkTo(9340);
    pilot.Until(HoistAt(9480.0f)).Wait(kSecondLate).WalkTo(9480).Until(HoistAt(9900.0f)).Wait(kSecondLate);
    pilot.Tap(Jump, kFullJump).UntilState("hang"_hash).Wait(kSecondLate).Hold(Right).UntilX(10340).Release();
    pilot.Wait(kSecondLate).Tap(Down).UntilOnGround().Wait(kSecondLate);
    pilot.Tap(Hook).UntilState("perch"_hash).Wait(kSecondLate);
    pilot.Tap(Hook).UntilState("pulled"_hash).UntilState("perch"_hash).Wait(kSecondLate);
    pilot.Hold(Right).Tap(Jump, 5).Until([&] { return course.hasEnded(); });
}

void FoundryRoute::RunAtTheSentryUntilKilled()
{
    Pilot& pilot = course.pilot;
    const float post = course.item("sentry").GetPosition().x;
    pilot.Hold(Right, Run).UntilX(7500).Release().Until([&] { return IsAlarmRaised(); });
    pilot.Hold(Left, Run).UntilX(7080).Release();
    pilot.Until([&] { return course.item("sentry").GetPosition().x < post - 100.0f; });
    pilot.WalkTo(7420).Until([&] { return pilot.Player().IsDead(); });
}

void FoundryRoute::WaitToBeRestored()
{
    course.pilot.Until([&] { return !course.pilot.Player().IsDead(); }, LocalGame::kTicksBeforeRestore).Wait(30);
}

bool FoundryRoute::IsAlarmRaised() const
{
    return Has(course.pilot.Player(), "alarmraised"_hash);
}
