#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "support/game/Pilot.h"
#include "support/game/TestGame.h"
#include "support/gpu/Picture.h"
#include "support/sim/StateHash.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

namespace
{

using enum Input::GameControl;
using Hashes = std::vector<std::uint64_t>;
using Texts = std::vector<std::string>;

constexpr int kFullJump = 20;
/// Drawing every tick would take minutes where there is no GPU.
constexpr std::size_t kTicksPerPicture = 30;
constexpr cHashedString kObjectiveCompleted{0x5F04A293u};
constexpr int kFinished = 1; ///< The end code of the exit: a finish that the campaign records.

/// The counting house, played by controller records as a careful player would, with the state's hash after each tick.
class CountingHouseRun
{
public:
    explicit CountingHouseRun(TestGame::Graphics graphics)
        : game(graphics, "countinghouse"),
          pilot(game.Simulation(), [this](const Input::sControllerState& record) { Step(record); }),
          draws(graphics == TestGame::Graphics::On)
    {
        game.Simulation().SetItemEventObserver([this](const Sim::cGameItem&, cHashedString event) { ++events[event]; });
    }

    ~CountingHouseRun() { game.Unload(); }

    int Count(cHashedString event) { return events[event]; }

    /// From the dark, a dart for the lamp that shows the scaffold to the doorman; then up.
    void ClimbTheScaffoldUnlit()
    {
        pilot.Wait(30).WalkTo(1000).Tap(Throw);
        pilot.Until([&] { return StateNameOf(game.Item("quay_lamp")) == "broken"; }, 120);
        pilot.WalkTo(1480).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Wait(20);
    }

    /// Over the doorman by the zip line, and back along the roof for the scroll.
    void CrossOverTheDoorman()
    {
        pilot.WalkTo(1720).Tap(Jump, kFullJump).UntilState("zip"_hash).UntilOnGround();
        pilot.WalkTo(2480).Wait(10).Tap(Use).Wait(30).WalkTo(3060);
    }

    /// Out of the vent while the clerk walks away, behind the curtain while he comes back, and on at his back.
    void SlipPastTheClerk()
    {
        pilot.WalkTo(3540).Until(ClerkHeads(true, 4300.0f), 1800);
        pilot.WalkTo(3960).Tap(Use).Until(ClerkHeads(false, 3880.0f), 1800);
        pilot.WalkTo(4850).Tap(Use).Wait(20);
    }

    /// As above, but out from behind the curtain to strike the clerk down from behind.
    void StrikeDownTheClerk()
    {
        pilot.WalkTo(3540).Until(ClerkHeads(true, 4300.0f), 1800);
        pilot.WalkTo(3960).Tap(Use).Until(ClerkHeads(false, 3880.0f), 1800);
        pilot.Hold(Left).Until([&] { return Has("hasstealthkillvictim"_hash); }).Release().Tap(Attack);
        pilot.Until([&] { return StateNameOf(game.Item("clerk")) == "dead"; }).Wait(5);
        pilot.WalkTo(4850).Tap(Use).Wait(20);
    }

    void LeaveWithTheLedger()
    {
        pilot.WalkTo(5150).Tap(Use).Wait(30);
        pilot.Hold(Right).Until([&] { return game.Game().HasEnded(); });
    }

    TestGame game;
    Pilot pilot;
    Hashes hashes;

private:
    bool Has(cHashedString key) const
    {
        sValue value;
        pilot.Player().GetValue(key, value);
        return value.AsBool();
    }

    std::function<bool()> ClerkHeads(bool right, float beyond) const
    {
        const Sim::cGameItem& clerk = game.Item("clerk");
        return [&clerk, right, beyond] {
            const float x = clerk.GetPosition().x;
            return clerk.IsFacingRight() == right && (right ? x > beyond : x < beyond);
        };
    }

    void Step(const Input::sControllerState& controller)
    {
        game.Step(controller);
        hashes.push_back(HashState(game.Simulation()));
        if (!draws || hashes.size() % kTicksPerPicture != 0)
            return;
        game.Render();
        if (const char* folder = std::getenv("VANTOREL_PICTURES"))
            Picture::OfBackBuffer().SavePng(Util::Format("%s/countinghouse_%05zu.png", folder, hashes.size()));
    }

    bool draws;
    std::map<cHashedString, int> events;
};

Hashes PlayCarefully(TestGame::Graphics graphics)
{
    CountingHouseRun run(graphics);
    run.ClimbTheScaffoldUnlit();
    run.CrossOverTheDoorman();
    run.SlipPastTheClerk();
    run.LeaveWithTheLedger();

    EXPECT_EQ(run.game.Game().GetEndCode(), kFinished);
    EXPECT_EQ(run.Count("onnewtarget"_hash), 0) << "nobody saw him";
    EXPECT_FALSE(run.game.Simulation().GetRegistry().FindByTag("scroll_tally"_hash)) << "the scroll is taken";
    EXPECT_EQ(run.Count(kObjectiveCompleted), 2) << "the ledger, and the seal of sparing the watch";
    EXPECT_EQ(run.game.Errors(), Texts());
    EXPECT_EQ(run.game.Missing(), Texts());
    return run.hashes;
}

/// The hashes are left in the folder VANTOREL_HASHES, if that is set, to be compared with those of another build.
TEST(CountingHouse, IsWonWithTheSealUnseenAndUnlitDrawnOrNot)
{
    const Hashes undrawn = PlayCarefully(TestGame::Graphics::Off);
    const Hashes drawn = PlayCarefully(TestGame::Graphics::On);
    EXPECT_TRUE(undrawn == drawn) << "from tick " << std::ranges::mismatch(undrawn, drawn).in1 - undrawn.begin();

    if (const char* folder = std::getenv("VANTOREL_HASHES"))
    {
        std::ofstream file(std::string(folder) + "/secondlevel.txt");
        for (const std::uint64_t hash : undrawn)
            file << hash << '\n';
    }
}

TEST(CountingHouse, DoormanSeesTheScaffoldClimbedUnderTheLamp)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.pilot.Wait(30).WalkTo(1480).Hold(Up).UntilState("ladder_up"_hash).Wait(30);
    EXPECT_GT(run.Count("onnewtarget"_hash), 0);
}

TEST(CountingHouse, OneShotInTheHallGoesBackToTheRoofWithTheLampStillOut)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.ClimbTheScaffoldUnlit();
    run.CrossOverTheDoorman();
    Pilot& pilot = run.pilot;
    pilot.WalkTo(4200).Until([&] { return pilot.Player().IsDead(); }, 1800);
    pilot.Until([&] { return !pilot.Player().IsDead(); }, LocalGame::kTicksBeforeRestore + 60).Wait(30);
    EXPECT_NEAR(pilot.Position().x, 3060.0f, 100.0f) << "back at the roof's checkpoint";
    EXPECT_EQ(StateNameOf(run.game.Item("quay_lamp")), "broken");
}

TEST(CountingHouse, StrikingTheClerkDownLosesTheSealButNotTheLevel)
{
    CountingHouseRun run(TestGame::Graphics::Off);
    run.ClimbTheScaffoldUnlit();
    run.CrossOverTheDoorman();
    run.StrikeDownTheClerk();
    run.LeaveWithTheLedger();
    EXPECT_EQ(run.game.Game().GetEndCode(), kFinished);
    EXPECT_EQ(run.Count(kObjectiveCompleted), 1) << "the ledger alone";
}

} // namespace
