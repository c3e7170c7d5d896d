#include "game/secondlevel/CountingHouseRoute.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "support/game/Pilot.h"
#include "support/game/TestGame.h"
#include "support/sim/StateHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

using enum Input::GameControl;
using Hashes = std::vector<std::uint64_t>;
using Texts = std::vector<std::string>;

constexpr cHashedString kObjectiveCompleted{0x5F04A293u};
/// The end code of the way out: a finish that ends the campaign, so that the credits follow it.
constexpr int kCampaignOver = 2;

/// The counting house, played by controller records as a careful player would, with the state's hash after each tick.
class CountingHouseRun
{
public:
    explicit CountingHouseRun(TestGame::Graphics graphics)
        : game(graphics, "countinghouse"),
          pilot(game.Simulation(), [this](const Input::sControllerState& record) { Step(record); })
    {
        game.Simulation().SetItemEventObserver([this](const Sim::cGameItem&, cHashedString event) { ++events[event]; });
    }

    ~CountingHouseRun() { game.Unload(); }

    int Count(cHashedString event) { return events[event]; }

    TestGame game;
    Pilot pilot;
    CountingHouseRoute route{{pilot, [this](std::string_view name) -> Sim::cGameItem& { return game.Item(name); },
                              [] {}, [this] { return game.Game().HasEnded(); }}};
    Hashes hashes;

private:
    void Step(const Input::sControllerState& controller)
    {
        game.Step(controller);
        hashes.push_back(HashState(game.Simulation()));
        game.DrawNowAndThen(hashes.size(), "countinghouse_");
    }

    std::map<cHashedString, int> events;
};

Hashes PlayCarefully(TestGame::Graphics graphics)
{
    CountingHouseRun run(graphics);
    run.route.ClimbTheScaffoldUnlit();
    run.route.CrossOverTheDoorman();
    run.route.SlipPastTheClerk();
    run.route.LeaveWithTheLedger();

    EXPECT_EQ(run.game.Game().GetEndCode(), kCampaignOver);
    EXPECT_EQ(run.Count("onnewtarget"_hash), 0) << "nobody saw him";
    EXPECT_FALSE(run.game.Simulation().GetRegistry().FindByTag("scroll_tally"_hash)) << "the scroll is taken";
    EXPECT_EQ(run.Count(kObjectiveCompleted), 2) << "the ledger, and the seal of sparing the watch";
    EXPECT_EQ(run.game.Errors(), Texts());
    EXPECT_EQ(run.game.Missing(), Texts());
    return run.hashes;
}

TEST(CountingHouse, IsWonWithTheSealUnseenAndUnlitDrawnOrNot)
{
    const Hashes undrawn = PlayCarefully(TestGame::Graphics::Off);
    const Hashes drawn = PlayCarefully(TestGame::Graphics::On);
    EXPECT_TRUE(undrawn == drawn) << "from tick " << std::ranges::mismatch(undrawn, drawn).in1 - undrawn.begin();
    KeepHashes(undrawn, "secondlevel");
}

TEST(CountingHouse, DoormanSeesTheScaffoldClimbedUnderTheLamp)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.pilot.Wait(30).WalkTo(1480).Hold(Up).UntilState("ladder_up"_hash).Wait(30);
    EXPECT_GT(run.Count("onnewtarget"_hash), 0);
}

/// What a first-time player tries first on the scaffold, none of which may drop him before the doorman.
struct sFirstTry
{
    const char* what;
    std::function<void(Pilot&)> act;
};

TEST(CountingHouse, EachFirstTryFromTheScaffoldTakesTheCableToTheRoof)
{
    constexpr int kTap = 6;
    constexpr float kUnderTheCable = 1700.0f;
    const sFirstTry tries[] = {
        {"a tap of jump under it", [](Pilot& pilot) { pilot.WalkTo(kUnderTheCable).Tap(Jump, kTap); }},
        {"a held jump under it", [](Pilot& pilot) { pilot.WalkTo(kUnderTheCable).Tap(Jump, 20); }},
        {"a walk on to the scaffold's end", [](Pilot& pilot) { pilot.Hold(Right); }},
        {"a run and a tap of jump",
         [](Pilot& pilot) { pilot.Hold(Right, Input::GameControl::Run).UntilX(1600).Tap(Jump, kTap); }},
    };
    for (const sFirstTry& attempt : tries)
    {
        SCOPED_TRACE(attempt.what);
        CountingHouseRun run(TestGame::Graphics::Off);
        run.route.ClimbTheScaffoldUnlit();
        attempt.act(run.pilot);
        EXPECT_NO_THROW(run.pilot.UntilState("zip"_hash, 120)) << "took the cable";
        run.pilot.Release().UntilOnGround();
        EXPECT_NEAR(run.pilot.Position().y, 750.0f, 1.0f) << "on the roof";
        EXPECT_EQ(run.Count("onnewtarget"_hash), 0);
    }
}

TEST(CountingHouse, OneShotInTheHallGoesBackToTheVentWithTheLampStillOutAndIsWonFromThere)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.route.ClimbTheScaffoldUnlit();
    run.route.CrossOverTheDoorman();
    Pilot& pilot = run.pilot;
    pilot.WalkTo(4200).Until([&] { return pilot.Player().IsDead(); }, 1800);
    pilot.Until([&] { return !pilot.Player().IsDead(); }, LocalGame::kTicksBeforeRestore + 60).Wait(30);
    EXPECT_NEAR(pilot.Position().x, 3440.0f, 100.0f) << "back at the vent's checkpoint, short of the hall";
    EXPECT_EQ(StateNameOf(run.game.Item("quay_lamp")), "broken");

    run.route.SlipPastTheClerk();
    run.route.LeaveWithTheLedger();
    EXPECT_EQ(run.game.Game().GetEndCode(), kCampaignOver);
}

TEST(CountingHouse, IsWonUnseenByAFirstTimePlayerOneOrTwoSecondsLateAtEachMove)
{
    for (const int late : {60, 120})
    {
        SCOPED_TRACE(testing::Message() << late << " ticks late");
        CountingHouseRun run(TestGame::Graphics::Off);
        run.route.PlayAsANewcomer(late);
        EXPECT_EQ(run.game.Game().GetEndCode(), kCampaignOver);
        EXPECT_EQ(run.Count("onnewtarget"_hash), 0) << "nobody saw him";
        EXPECT_EQ(run.game.Errors(), Texts());
    }
}

TEST(CountingHouse, StrikingTheClerkDownLosesTheSealButNotTheLevel)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.route.ClimbTheScaffoldUnlit();
    run.route.CrossOverTheDoorman();
    run.route.StrikeDownTheClerk();
    run.route.LeaveWithTheLedger();
    EXPECT_EQ(run.game.Game().GetEndCode(), kCampaignOver);
    EXPECT_EQ(run.Count(kObjectiveCompleted), 1) << "the ledger alone";
}

TEST(CountingHouse, TheWayOutEndsNothingUntilTheLedgerIsTaken)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.route.ClimbTheScaffoldUnlit();
    run.route.CrossOverTheDoorman();
    run.route.SlipPastTheClerk();
    run.pilot.WalkTo(5400).Wait(30);
    EXPECT_FALSE(run.game.Game().HasEnded()) << "past the gate without the ledger";
    run.pilot.WalkTo(5150);
    run.route.LeaveWithTheLedger();
    EXPECT_EQ(run.game.Game().GetEndCode(), kCampaignOver);
}

} // namespace
