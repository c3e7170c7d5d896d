#include "game/HintView.h"
#include "game/Playthrough.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "sim/output/ReplayPacket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace
{

using enum Input::GameControl;
using Hashes = std::vector<std::uint64_t>;
using Texts = std::vector<std::string>;

constexpr cHashedString kObjectiveCompleted{0x5F04A293u};

void ExpectWon(Playthrough& run)
{
    EXPECT_EQ(run.game.Game().GetEndCode(), 1);
    EXPECT_EQ(run.Count(kObjectiveCompleted), 2) << "the seal, and the gate reached unseen";
    EXPECT_EQ(run.game.Errors(), Texts());
    EXPECT_EQ(run.game.Missing(), Texts());
}

void PlayCarefully(Playthrough& run)
{
    run.route.PlayUnseen();
    EXPECT_EQ(run.Count("onnewtarget"_hash), 0) << "nobody saw him";
    EXPECT_EQ(run.Count("onhit"_hash) + run.Count("onshot"_hash), 0);
    EXPECT_EQ(run.cues, Texts{"calm"});
    ExpectWon(run);
}

void RunAtTheSentryAndDie(Playthrough& run)
{
    run.route.RunAtTheSentryUntilKilled();
    EXPECT_GT(run.Count("onnewtarget"_hash), 0);
    EXPECT_GT(std::ranges::count(run.lines, "guard/spotted"), 0);
    EXPECT_EQ(std::ranges::count(run.cues, "suspicion"), 1) << "he was heard before he was seen";
    EXPECT_EQ(run.cues.back(), "alarm");
}

using Tally = std::vector<std::pair<Sim::ItemId, Sim::EncounterState>>;

/// How far the player has come with each guard.
Tally TallyOf(const Playthrough& run)
{
    Tally tally;
    for (const Sim::sGuardEncounter& row : run.game.Simulation().State().record.encounters)
        tally.emplace_back(row.guard, row.state);
    return tally;
}

void PlayRashly(Playthrough& run)
{
    run.route.ReachTheInnerDoorOpen();
    const Tally saved = TallyOf(run);
    RunAtTheSentryAndDie(run);
    EXPECT_NE(TallyOf(run), saved) << "the sentry saw him";

    run.route.WaitToBeRestored();
    EXPECT_EQ(TallyOf(run), saved) << "the restore takes the tally back with the rest";
    EXPECT_NEAR(run.pilot.Position().x, 7110.0f, 100.0f) << "back at the checkpoint by the inner door";
    EXPECT_FALSE(run.route.IsAlarmRaised());
    EXPECT_EQ(run.cues.back(), "calm");

    run.route.OpenTheInnerDoor();
    run.route.TakeTheSeal();
    run.route.LeaveByTheCranes();
    ExpectWon(run);
}

Hashes Play(void (*script)(Playthrough&), TestGame::Graphics graphics)
{
    Playthrough run(graphics);
    script(run);
    return run.hashes;
}

void PlayUndrawnAndDrawn(void (*script)(Playthrough&), const std::string& name)
{
    const Hashes undrawn = Play(script, TestGame::Graphics::Off);
    const Hashes drawn = Play(script, TestGame::Graphics::On);
    EXPECT_TRUE(undrawn == drawn) << "from tick " << std::ranges::mismatch(undrawn, drawn).in1 - undrawn.begin();
    KeepHashes(undrawn, name);
}

/// Where the world shows on the picture clear of the HUD's rows, for a picture of the program's size.
AABB ClearOfTheHud(const Sim::sViewRect& view)
{
    constexpr Vect2 kPicture{1280.0f, 720.0f};
    const auto toWorld = [&](Vect2 pixel) {
        return Vect2{view.origin.x + view.size.x * pixel.x / kPicture.x,
                     view.origin.y + view.size.y * (1.0f - pixel.y / kPicture.y)};
    };
    const Vect2 topLeft = toWorld(HintView::kClearOfTheHud.min);
    const Vect2 bottomRight = toWorld(HintView::kClearOfTheHud.max);
    return AABB{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

/// Where the world point shows on the picture of the program's size, counted from its top left, as the pointer gives
/// it.
Vect2 OnThePicture(const Sim::sViewRect& view, Vect2 world)
{
    const Vect2 fraction{(world.x - view.origin.x) / view.size.x, (world.y - view.origin.y) / view.size.y};
    return {1280.0f * fraction.x, 720.0f * (1.0f - fraction.y)};
}

/// Up to the first of the gate's hooks, perched on it.
void ReachTheFirstGateHook(Playthrough& run)
{
    run.route.ReachTheInnerDoorOpen();
    run.route.TakeTheSeal();
    run.route.ReachTheFirstGateHook();
}

/// A level of the campaign, as its menus start it.
sLevelStartParams CampaignStart(const std::string& level)
{
    sLevelStartParams params;
    params.levelName = level;
    params.levelId = cHashedString(level);
    params.campaign = "default"_hash;
    params.kind = GameKind::Campaign;
    params.player.Set("player", "player", 0);
    return params;
}

TEST(CommentaryPoints, OfBothLevelsStandAndAreHeardOnlyWhileTheSwitchIsOn)
{
    struct sLevel
    {
        const char* name;
        const char* nearTheStart; ///< Left of the start, by the wall.
        const char* further;
    };
    for (const sLevel level : {sLevel{"foundry", "foundry_street", "foundry_workshop"},
                               sLevel{"countinghouse", "countinghouse_quay", "countinghouse_hall"}})
        for (const bool commentary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << level.name << (commentary ? " with" : " without") << " commentary");
            // The switch is set before the level starts, as the in-game screen sets it.
            TestGame game(CampaignStart(level.name), commentary);
            Pilot pilot(game.Simulation(), [&](const Input::sControllerState& record) { game.Step(record); });
            pilot.Wait(60);
            game.PressEscape();
            pilot.Wait(30);
            const char* shown = commentary ? "idle" : "hidden";
            EXPECT_EQ(StateNameOf(game.Item(level.nearTheStart)), shown);
            EXPECT_EQ(StateNameOf(game.Item(level.further)), shown);

            pilot.WalkTo(250).Tap(Use).Wait(30);
            const bool heard = !game.Simulation().GetRegistry().FindByTag(cHashedString(level.nearTheStart));
            EXPECT_EQ(heard, commentary) << "a point is gone once it is heard";
            EXPECT_EQ(game.Errors(), Texts());
            EXPECT_EQ(game.Missing(), Texts());
        }
}

TEST(Foundry, IsWonUnseen)
{
    PlayUndrawnAndDrawn(PlayCarefully, "careful");
}

TEST(Foundry, IsWonAfterBeingSeenChasedKilledAndRestored)
{
    PlayUndrawnAndDrawn(PlayRashly, "rash");
}

TEST(Foundry, AMissAtTheWireOrTheHookLandsOutOfTheLightWithAWayBackUp)
{
    Playthrough run;
    run.route.SkipTheOpening();
    run.route.ReachTheTower();
    Pilot& pilot = run.pilot;
    // Off the tower's edge with no jump at all: onto the roof beneath the wire, and up its ladder again.
    pilot.Hold(Right).UntilX(3400).Release().UntilOnGround();
    EXPECT_NEAR(pilot.Position().y, 1014.0f, 2.0f) << "on the roof beneath the wire, above the yard";
    pilot.WalkTo(3330).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().WalkTo(3200);
    EXPECT_NEAR(pilot.Position().y, 1270.0f, 2.0f) << "back on the tower";

    // Let go of the crane's hook over the alley: the workshop's end wall climbs to its roof.
    pilot.WalkTo(3220).Tap(Jump, 20).UntilState("zip"_hash).UntilOnGround().WalkTo(4985).Wait(10);
    pilot.Tap(Hook).UntilState("perch"_hash).Wait(10).Tap(Down).UntilOnGround();
    EXPECT_NEAR(pilot.Position().y, 530.0f, 2.0f) << "down in the alley";
    pilot.Hold(Right).UntilY(900.0f).UntilOnGround().Release();
    EXPECT_NEAR(pilot.Position().y, 970.0f, 2.0f) << "up on the workshop's roof";
    EXPECT_EQ(run.Count("onnewtarget"_hash), 0) << "nobody saw him";
    EXPECT_FALSE(pilot.Player().IsDead());
}

TEST(Foundry, AWalkOffTheHoistsFarEndLandsInTheYardWithALadderBackUp)
{
    Playthrough run;
    run.route.ReachTheInnerDoorOpen();
    run.route.TakeTheSeal();
    const Sim::cGameItem& hoist = run.game.Item("hoist");
    const auto hoistAt = [&](float x) { return [&hoist, x] { return std::abs(hoist.GetPosition().x - x) < 2.0f; }; };
    Pilot& pilot = run.pilot;
    pilot.WalkTo(8960).Tap(Use).Wait(20).WalkTo(9340);
    pilot.Until(hoistAt(9480.0f)).WalkTo(9480).Until(hoistAt(9900.0f));
    pilot.Hold(Right).UntilY(900.0f).Release().UntilOnGround();
    EXPECT_NEAR(pilot.Position().y, 530.0f, 2.0f) << "down in the yard";
    pilot.WalkTo(9340).Hold(Up).UntilState("ladder_up"_hash).UntilOnGround().Release().Wait(10);
    EXPECT_NEAR(pilot.Position().y, 970.0f, 2.0f) << "back on the roof by the hoist";
    EXPECT_FALSE(pilot.Player().IsDead());
}

TEST(Foundry, FromTheWorkshopsCeilingTheFloorAndTheGuardsBeneathShowAboveTheHud)
{
    constexpr float kFloor = 940.0f;
    constexpr float kGuardFigure = 140.0f; ///< From his feet to the top of his hat.
    constexpr int kCameraSettles = 90;
    Playthrough run;
    run.route.ReachTheInnerDoorOpen();
    Pilot& pilot = run.pilot;
    pilot.WalkTo(7300).Tap(Jump, 20).UntilOnGround().Tap(Jump, 20).UntilState("ceiling"_hash).Wait(kCameraSettles);

    std::map<std::string, int> guardsInView;
    pilot.Hold(Right).Until([&] {
        const AABB clear = ClearOfTheHud(run.game.Game().GetCurrentPacket()->cameraRect);
        const float x = pilot.Position().x;
        EXPECT_TRUE(clear.Contains({x, kFloor})) << "the floor beneath him, from x " << x;
        for (const char* guard : {"sentry", "keeper"})
        {
            const float guardX = run.game.Item(guard).GetPosition().x;
            if (guardX < clear.min.x || guardX > clear.max.x)
                continue;
            ++guardsInView[guard];
            EXPECT_TRUE(clear.Contains({guardX, kFloor}) && clear.Contains({guardX, kFloor + kGuardFigure}))
                << "the " << guard << " at " << guardX << ", from x " << x;
        }
        return x > 8800.0f || ::testing::Test::HasFailure();
    });
    EXPECT_NEAR(pilot.Position().y, 1310.0f, 2.0f) << "still on the ceiling";
    EXPECT_EQ(guardsInView.size(), 2u);
}

TEST(Foundry, KeeperFindsTheSentryLeftInTheLight)
{
    Playthrough run;
    run.route.ReachTheInnerDoorOpen();
    run.route.TakeDownTheSentry();
    run.pilot.WalkTo(7290).Until([&] { return run.route.IsAlarmRaised(); });
    EXPECT_EQ(std::ranges::count(run.lines, "guard/body"), 1);
    const Tally tally = TallyOf(run);
    const auto has = [&](const char* guard, Sim::EncounterState state) {
        return std::ranges::find(tally, std::pair(run.game.Item(guard).GetId(), state)) != tally.end();
    };
    EXPECT_TRUE(has("sentry", Sim::EncounterState::Dead));
    EXPECT_TRUE(has("keeper", Sim::EncounterState::Alerted))
        << "a body found alerts him, and he has not seen the player";
}

TEST(Foundry, OpeningHoldsThePlayerUntilItEndsAndNotAgainAfterADeath)
{
    Playthrough run;
    Pilot& pilot = run.pilot;
    const float start = pilot.Wait(5).Position().x;
    EXPECT_EQ(pilot.Hold(Right).Wait(180).Position().x, start);
    pilot.UntilX(1500).Release().Until([&] { return pilot.Player().IsDead(); }, 2000);
    pilot.Until([&] { return !pilot.Player().IsDead(); });
    EXPECT_NEAR(pilot.Position().x, start, 1.0f);
    pilot.Hold(Right).UntilX(start + 100.0f, 60);
}

constexpr Vect2 kCranesHook{5500.0f, 1340.0f};
constexpr Vect2 kFirstGateHook{10640.0f, 1320.0f};
constexpr Vect2 kSecondGateHook{11060.0f, 1530.0f};

/// Whether he has come to perch on the hook.
bool PerchesOn(Pilot& pilot, Vect2 hook)
{
    return pilot.State() == "perch"_hash && std::abs(pilot.Position().x - hook.x) < 2.0f;
}

TEST(Foundry, QTakesTheCranesHookFromAStepBackFromTheRoofsEdge)
{
    // On the pad, and with the mouse resting in the middle of the window, which the view keeps ahead of him.
    for (const bool pointer : {false, true})
    {
        SCOPED_TRACE(pointer ? "with the pointer in the middle" : "with no pointer");
        Playthrough run;
        run.route.SkipTheOpening();
        run.route.ReachTheTower();
        Pilot& pilot = run.pilot;
        pilot.WalkTo(3220).Tap(Jump, 20).UntilState("zip"_hash).UntilOnGround().WalkTo(4950).Wait(10);
        ASSERT_LT(pilot.Position().x, 4960.0f) << "40 units short of the roof's edge";
        if (pointer)
            pilot.Extras().SetPointer(640, 360);
        pilot.Tap(Hook).UntilState("perch"_hash);
        EXPECT_TRUE(PerchesOn(pilot, kCranesHook)) << pilot.Describe();
    }
}

TEST(Foundry, FromTheFirstGateHookQTakesTheSecondOnThePointersSideAndComesBack)
{
    enum class Pointer
    {
        None,   ///< As on the pad.
        Stick,  ///< On the pad, with the stick held its way.
        Middle, ///< Of the picture, where a mouse left alone rests.
        Ahead,
        Behind,
        OnTheHook,
    };
    struct sTry
    {
        const char* name;
        bool facingRight;
        Pointer pointer;
        bool takesIt;
    };
    const sTry tries[] = {
        {"facing it, with no pointer", true, Pointer::None, true},
        {"turned away, with no pointer", false, Pointer::None, true},
        {"facing it, with the stick held its way", true, Pointer::Stick, true},
        {"facing it, with the pointer in the middle", true, Pointer::Middle, true},
        {"turned away, with the pointer in the middle", false, Pointer::Middle, true},
        {"facing it, with the pointer its way", true, Pointer::Ahead, true},
        {"turned away, with the pointer its way", false, Pointer::Ahead, true},
        {"turned away, pointing at it", false, Pointer::OnTheHook, true},
        {"facing it, with the pointer the other way", true, Pointer::Behind, false},
    };
    Playthrough run;
    ReachTheFirstGateHook(run);
    Pilot& pilot = run.pilot;
    ASSERT_TRUE(PerchesOn(pilot, kFirstGateHook)) << pilot.Describe();
    const auto pointAt = [&](Vect2 world) {
        const Vect2 at = OnThePicture(run.game.Game().GetCurrentPacket()->cameraRect, world);
        pilot.Extras().SetPointer(int(at.x), int(at.y));
    };
    const auto take = [&] { pilot.Tap(Hook).Until([&] { return pilot.State() == "pulled"_hash; }, 30); };

    for (const sTry& attempt : tries)
    {
        SCOPED_TRACE(attempt.name);
        if (pilot.Player().IsFacingRight() != attempt.facingRight)
            pilot.Hold(attempt.facingRight ? Right : Left).Wait(10).Release().Wait(10);
        ASSERT_EQ(pilot.Player().IsFacingRight(), attempt.facingRight);
        pilot.Extras() = {};
        if (attempt.pointer == Pointer::Ahead || attempt.pointer == Pointer::Behind)
            pointAt(pilot.Position() + Vect2{attempt.pointer == Pointer::Ahead ? 300.0f : -300.0f, 0.0f});
        else if (attempt.pointer == Pointer::Middle)
            pilot.Extras().SetPointer(640, 360);
        else if (attempt.pointer == Pointer::OnTheHook)
            pointAt(kSecondGateHook - Vect2{0.0f, 30.0f}); // Where the hook is drawn, hanging below its point.
        if (!attempt.takesIt)
        {
            EXPECT_THROW(take(), std::runtime_error);
            EXPECT_TRUE(PerchesOn(pilot, kFirstGateHook)) << pilot.Describe();
            continue;
        }
        if (attempt.pointer == Pointer::Stick)
            pilot.Hold(Right);
        take();
        pilot.Release().UntilState("perch"_hash).Wait(10);
        EXPECT_TRUE(PerchesOn(pilot, kSecondGateHook)) << pilot.Describe();

        // Back again, pointing behind him.
        pointAt(pilot.Position() - Vect2{300.0f, 0.0f});
        take();
        pilot.UntilState("perch"_hash).Wait(10);
        ASSERT_TRUE(PerchesOn(pilot, kFirstGateHook)) << pilot.Describe();
    }
    EXPECT_EQ(run.Count("onnewtarget"_hash), 0) << "nobody saw him";
}

TEST(Foundry, OverTheCranesTheViewKeepsTheHoistAndHooksAboveTheHudAndHoldsStillOnAPerch)
{
    constexpr float kHoistsFarEnd = 9900.0f;
    constexpr float kRoof = 940.0f;
    Playthrough run;
    ReachTheFirstGateHook(run);
    Pilot& pilot = run.pilot;
    ASSERT_TRUE(PerchesOn(pilot, kFirstGateHook)) << pilot.Describe();
    pilot.Wait(90);
    const auto view = [&] { return run.game.Game().GetCurrentPacket()->cameraRect; };
    const Sim::sViewRect settled = view();
    const AABB clear = ClearOfTheHud(settled);
    for (const Vect2 point : {Vect2{kHoistsFarEnd, kRoof}, kFirstGateHook - Vect2{0.0f, 30.0f}, kSecondGateHook})
        EXPECT_TRUE(clear.Contains(point)) << "(" << point.x << ", " << point.y << ") in " << clear.min.x << ", "
                                           << clear.min.y << " to " << clear.max.x << ", " << clear.max.y;

    // Sitting still, and turning round on the perch.
    for (const auto control : {Left, Right})
    {
        pilot.Hold(control).Wait(10).Release();
        for (int tick = 0; tick < 120; ++tick)
        {
            pilot.Wait(1);
            ASSERT_NEAR(view().origin.x, settled.origin.x, 0.5f) << "tick " << tick;
            ASSERT_NEAR(view().origin.y, settled.origin.y, 0.5f) << "tick " << tick;
        }
    }
}

} // namespace
