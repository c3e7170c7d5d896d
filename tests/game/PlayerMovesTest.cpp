#include "game/GameScene.h"
#include "sim/game/PlayerInventoryComponent.h"

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <tuple>

namespace
{

constexpr float kStanding = GameScene::kStanding;
constexpr int kFullJump = GameScene::kFullJump;

float HighestUntilLanding(Pilot& pilot)
{
    float highest = 0.0f;
    pilot.Until([&] {
        highest = std::max(highest, pilot.Position().y - kStanding);
        return pilot.State() == "land"_hash;
    });
    return highest;
}

TEST(PlayerMoves, WalksRunsTurnsAndStops)
{
    GameScene scene;
    Pilot& pilot = scene.pilot;
    EXPECT_NEAR(pilot.Hold(Right).Wait(60).Position().x, 240.0f, 10.0f);
    EXPECT_NEAR(pilot.Hold(Left, kRun).Wait(60).Position().x, -300.0f, 20.0f);
    const Vect2 stopped = pilot.Release().Wait(2).Position();
    EXPECT_EQ(pilot.Wait(30).Position(), stopped);

    // Two keys at once still walk or crawl, either way.
    for (const auto across : {Left, Right})
        for (const auto upright : {Up, Down})
        {
            const float from = pilot.Position().x;
            const float moved = pilot.Hold(across, upright).Wait(30).Position().x - from;
            EXPECT_GT(across == Right ? moved : -moved, 50.0f);
        }
}

TEST(PlayerMoves, JumpIsAsHighAsTheButtonIsHeld)
{
    GameScene scene;
    EXPECT_NEAR(HighestUntilLanding(scene.pilot.Hold(Jump)), 228.0f, 5.0f);
    EXPECT_LT(HighestUntilLanding(scene.pilot.Release().Wait(20).Tap(Jump, 2)), 90.0f);
}

TEST(PlayerMoves, RunningJumpClearsAGapEvenIfPressedLate)
{
    GameScene scene("ground_ends = 300 solid{ rect = { 680, -1000, 1000, 1000 }, side_tags = 'noclimb' }");
    scene.pilot.Hold(Right, kRun).UntilState("step_off"_hash).Wait(2).Tap(Jump, kFullJump).UntilOnGround();
    EXPECT_GT(scene.pilot.Position().x, 670.0f);
}

TEST(PlayerMoves, KeepsHisFeetOnSlopesBridgesAndStairs)
{
    GameScene scene(R"(solid{ points = { { 100, 0 }, { 600, 0 }, { 600, 150 }, { 300, 150 } } }
                       platform{ from = { 600, 150 }, to = { 900, 150 } }
                       solid{ rect = { 900, 0, 200, 150 } }  platform{ from = { 1100, 150 }, to = { 1300, 0 } })");
    scene.ClearEvents();
    scene.pilot.Hold(Right, kRun).UntilX(1500).Hold(Left, Up).UntilX(0);
    EXPECT_EQ(scene.CountEvents("player", "onfall"_hash), 0);
    EXPECT_EQ(scene.CountEvents("player", "onattachtowall"_hash), 0);
}

TEST(PlayerMoves, ClimbsOverAWallButNotASmoothOne)
{
    GameScene scene("solid{ rect = { 200, 0, 200, 400 } } solid{ rect = { 900, 0, 200, 400 }, tags = 'noclimb' }");
    Pilot& pilot = scene.pilot;
    pilot.Hold(Right).UntilY(200).Release().Wait(30);
    EXPECT_EQ(scene.State("player"), "wall");
    pilot.Hold(Down).UntilOnGround().Release().Wait(30);
    EXPECT_EQ(scene.State("player"), "idle");
    pilot.Hold(Right)
        .UntilState("wall_up"_hash)
        .WalkTo(100)
        .Hold(Right)
        .UntilState("mantle"_hash)
        .UntilX(500)
        .UntilOnGround()
        .Wait(150);
    EXPECT_NEAR(pilot.Position().x, 870.0f, 2.0f);
    EXPECT_NEAR(pilot.Position().y, kStanding, 1.0f);
}

TEST(PlayerMoves, LeapsFromWallToWall)
{
    GameScene scene("solid{ rect = { 130, 0, 100, 900 } } solid{ rect = { -230, 0, 100, 900 } }");
    Pilot& pilot = scene.pilot;
    pilot.Hold(Right).UntilY(100).Hold(Left).Tap(Jump).Wait(3).UntilState("wall_up"_hash);
    EXPECT_NEAR(pilot.Position().x, -100.0f, 2.0f);
    EXPECT_GT(pilot.Position().y, 220.0f);
}

TEST(PlayerMoves, CrossesAClimbableCeiling)
{
    GameScene scene(R"(solid{ rect = { -200, 0, 100, 400 } }
                       solid{ rect = { -200, 400, 800, 100 }, bottom_tags = "climbable" })");
    Pilot& pilot = scene.pilot;
    pilot.Hold(Left).UntilY(100).Hold(Up).UntilState("ceiling"_hash).Hold(Right).UntilX(400);
    EXPECT_NEAR(pilot.Position().y, 370.0f, 1.0f);

    // Round its end, and up on to the roof.
    pilot.UntilState("wall"_hash).Hold(Up).UntilOnGround();
    EXPECT_NEAR(pilot.Position().y, 500.0f + kStanding, 1.0f);
}

TEST(PlayerMoves, JumpsToALowCeilingAndDropsFromIt)
{
    GameScene scene("solid{ rect = { -200, 240, 800, 100 }, bottom_tags = 'climbable' }");
    scene.pilot.Tap(Jump, kFullJump).UntilState("ceiling"_hash, 30).Wait(30).Tap(Down).UntilOnGround(60);
}

TEST(PlayerMoves, ClimbsALadderBothWays)
{
    GameScene scene("place.ladder{ at = { 200, 0 }, height = 384 }");
    Pilot& pilot = scene.pilot;
    pilot.WalkTo(180).Hold(Up).UntilState("ladder_up"_hash, 20).UntilOnGround().Wait(30);
    EXPECT_NEAR(pilot.Position().y, 384.0f + kStanding, 1.0f);
    pilot.Hold(Down).UntilState("ladder_down"_hash, 20).UntilOnGround();
    EXPECT_NEAR(pilot.Position().y, kStanding, 1.0f);
}

// Stopped anywhere in the last metre of a ladder, a step towards the floor beside its top takes him off on to it; a
// step towards the drop on its other side leaves him holding on.
TEST(PlayerMoves, StepsOffALaddersTopTowardsAFloor)
{
    constexpr float kFloor = 512.0f;
    constexpr float kTop = kFloor - 10.0f; // Where the ladder's end stops his climb.
    for (const float shortOfTop : {10.0f, 40.0f, 80.0f})
    {
        GameScene scene("place.ladder{ at = { 200, 0 }, height = 512 }  solid{ rect = { 240, 480, 360, 32 } }");
        Pilot& pilot = scene.pilot;
        pilot.WalkTo(180).Hold(Up).UntilState("ladder_up"_hash, 20).UntilY(kTop - shortOfTop).Release().Wait(20);
        EXPECT_EQ(pilot.Hold(Left).Wait(60).State(), "ladder"_hash) << shortOfTop << " short, " << pilot.Describe();
        pilot.Hold(Right).Wait(90);
        EXPECT_GT(pilot.Position().x, 270.0f) << shortOfTop << " short, " << pilot.Describe();
        EXPECT_NEAR(pilot.Position().y, kFloor + kStanding, 1.0f) << shortOfTop << " short, " << pilot.Describe();
    }
}

TEST(PlayerMoves, JumpsUpAndDropsDownThroughAPlatform)
{
    GameScene scene("platform{ from = { -200, 160 }, to = { 200, 160 } }");
    EXPECT_NEAR(scene.pilot.Tap(Jump, kFullJump).UntilOnGround().Position().y, 160.0f + kStanding, 1.0f);
    EXPECT_NEAR(scene.pilot.Hold(Down).Wait(5).Tap(Jump).Wait(40).Position().y, kStanding, 1.0f);
}

TEST(PlayerMoves, HangsShimmiesAndLetsGo)
{
    GameScene scene("place.hand_line{ from = { -50, 270 }, to = { 500, 270 } }");
    Pilot& pilot = scene.pilot;
    pilot.Tap(Jump, kFullJump).UntilState("hang"_hash, 30).Hold(Right).Wait(240);
    EXPECT_NEAR(pilot.Position().x, 500.0f, 5.0f);
    pilot.Hold(Left).UntilX(400).Release().Tap(Down).UntilOnGround(60);
}

TEST(PlayerMoves, RidesAZipLineOverAPit)
{
    GameScene scene(R"(ground_ends = 200 solid{ rect = { 1000, -1000, 1000, 700 } }
                       place.zip_line{ from = { -40, 260 }, to = { 1200, -120 } })");
    scene.pilot.Tap(Jump, kFullJump).UntilState("zip"_hash, 40).UntilOnGround(200);
    EXPECT_GT(scene.pilot.Position().x, 1200.0f);
}

// Beside the pole of a line as high as the levels' lines, or walking up to it, whatever jump a player tries first takes
// the line.
TEST(PlayerMoves, TakesAZipLineWithTheFirstJumpTriedBesideItsPole)
{
    constexpr float kPole = 400.0f;
    const std::function<void(Pilot&)> tries[] = {
        [](Pilot& pilot) { pilot.Tap(Jump, 2); },
        [](Pilot& pilot) { pilot.Tap(Jump, kFullJump); },
        [](Pilot& pilot) { pilot.Hold(Up).Wait(5).Release(); },
    };
    const auto takes = [&](float besidePole, const std::function<void(Pilot&)>& jump) {
        GameScene scene("place.zip_line{ from = { 400, 260 }, to = { 1600, 180 } }");
        jump(scene.pilot.WalkTo(kPole + besidePole).Wait(10));
        scene.pilot.UntilState("zip"_hash, 60);
    };
    for (const float besidePole : {-40.0f, 0.0f, 40.0f})
        for (std::size_t jump = 0; jump < std::size(tries); ++jump)
            EXPECT_NO_THROW(takes(besidePole, tries[jump])) << "jump " << jump << " at " << besidePole;
    for (const float shortOfPole : {-120.0f, -60.0f})
        EXPECT_NO_THROW(takes(shortOfPole, [](Pilot& pilot) { pilot.Hold(Right).Wait(10).Tap(Jump, 2); }))
            << "a hop on the way, from " << shortOfPole;
}

TEST(PlayerMoves, SwingsOverAPitTooWideToJump)
{
    GameScene scene(R"(ground_ends = 300 solid{ rect = { 1060, -1000, 1000, 1000 }, side_tags = "noclimb" }
                       place.swing{ at = { 680, 400 } })");
    Pilot& pilot = scene.pilot;
    pilot.Hold(Right, kRun).UntilX(280).Tap(Jump, kFullJump).UntilState("swing"_hash, 40).UntilX(820);
    EXPECT_EQ(scene.State("swing"), "in_use");
    pilot.Tap(Jump).UntilOnGround(120);
    EXPECT_GT(pilot.Position().x, 1060.0f);
    EXPECT_EQ(scene.State("swing"), "idle");
}

TEST(PlayerMoves, GrapplesFromPerchToPerch)
{
    GameScene scene("place.grapple_point{ at = { 300, 400 } } place.grapple_point{ at = { 800, 500 } }");
    Pilot& pilot = scene.pilot;
    pilot.Tap(Hook).UntilState("perch"_hash, 60).Wait(30);
    EXPECT_LT(pilot.Position().Distance({300.0f, 400.0f + kStanding}), 1.0f);
    pilot.Tap(Hook).UntilState("pulled"_hash, 30).UntilState("perch"_hash, 60).Wait(5);
    EXPECT_LT(pilot.Position().Distance({800.0f, 500.0f + kStanding}), 1.0f);
    EXPECT_EQ(scene.FindItem("hook"), nullptr);
    pilot.Tap(Jump, kFullJump).UntilOnGround(120);
}

TEST(PlayerMoves, CrawlsThroughAVent)
{
    GameScene scene("solid{ rect = { 200, 64, 400, 400 } } place.vent{ from = { 200, 0 }, to = { 600, 0 } }");
    scene.pilot.Hold(Right, kRun).UntilX(400).Tap(Jump);
    EXPECT_EQ(scene.State("player"), "crawl");
    scene.pilot.UntilX(700);
    EXPECT_EQ(scene.State("player"), "run");
    scene.pilot.WalkTo(100);
}

TEST(PlayerMoves, ClimbsIntoAVentInAWall)
{
    GameScene scene(R"(solid{ rect = { 200, 0, 400, 200 } } solid{ rect = { 200, 264, 400, 400 } }
                       place.vent{ from = { 200, 200 }, to = { 600, 200 } })");
    EXPECT_NEAR(scene.pilot.Hold(Right).UntilX(400).Position().y, 200.0f + kStanding, 1.0f);
    scene.pilot.UntilX(650).UntilOnGround();
}

// Each item key takes up what stands in its place, wherever a loadout put it; the key of an empty place gives nothing.
TEST(PlayerMoves, ItemKeysTakeUpWhatStandsInTheirPlaces)
{
    GameScene scene;
    Sim::cPlayerInventoryComponent& inventory = *scene.pilot.Player().GetInventory();
    const auto pick = [&](Input::GameControl key) {
        scene.pilot.Tap(key).Wait(2);
        return inventory.GetSelectedItem();
    };
    EXPECT_EQ(pick(Item2), "noisemaker"_hash);
    EXPECT_EQ(pick(Item1), "dart"_hash);

    inventory.AddToInventory("noisemaker"_hash, "up"_hash); // As a loadout of the noise maker first places them.
    inventory.AddToInventory("dart"_hash, "down"_hash);
    EXPECT_EQ(pick(Item2), "dart"_hash);
    EXPECT_EQ(pick(Item1), "noisemaker"_hash);

    inventory.ClearRadialItem("down"_hash); // As a loadout of one item leaves him.
    EXPECT_EQ(pick(Item2), "noisemaker"_hash);
    EXPECT_EQ(inventory.GetRadialItem("down"_hash), cHashedString());
}

TEST(PlayerMoves, RandomKeysNeverTrapHim)
{
    GameScene scene(R"(
        solid{ rect = { -700, 0, 100, 900 } }  solid{ rect = { 900, 0, 100, 900 }, tags = "noclimb" }
        solid{ rect = { -700, 700, 1700, 200 }, bottom_tags = "climbable" }
        solid{ rect = { -450, 64, 200, 150 }, bottom_tags = "climbable" }  place.vent{ from = { -450, 0 }, to = { -250, 0 } }
        solid{ rect = { 480, 160, 40, 100 } }  place.door{ at = { 500, 0 } }  place.hiding_place{ at = { 700, 0 } }
        place.ladder{ at = { -100, 0 }, height = 320 }  place.hand_line{ from = { 0, 280 }, to = { 300, 280 } }
        place.zip_line{ from = { -500, 600 }, to = { 800, 330 } }  place.swing{ at = { 200, 560 } }
        place.grapple_point{ at = { 650, 500 } }  place.grapple_point{ at = { -400, 450 } }
        place.moving_platform{ from = { 750, 20 }, to = { 750, 500 } }  place.lamp{ at = { 100, 660 } })");
    Pilot& pilot = scene.pilot;
    std::minstd_rand dice(7);
    const auto maybe = [&](Input::GameControl control, unsigned odds) { return dice() % odds == 0 ? control : None; };
    for (int round = 0; round < 60; ++round)
    {
        for (int press = 0; press < 12; ++press)
        {
            const std::array keys{dice() % 2 ? Left : Right,
                                  maybe(Up, 3),
                                  maybe(Down, 8),
                                  maybe(Jump, 2),
                                  maybe(kRun, 2),
                                  maybe(Hook, 8),
                                  maybe(Use, 6),
                                  maybe(Throw, 8),
                                  maybe(Item2, 30)};
            std::apply([&](auto... held) { pilot.Hold(held...); }, keys);
            pilot.Wait(1 + int(dice() % 30));
        }
        ASSERT_TRUE(AABB({-600.0f, 0.0f}, {900.0f, 700.0f}).Contains(pilot.Position())) << pilot.Describe();

        // Down lets go of everything but a hiding place.
        pilot.Hold(Left).Wait(2).Hold(Down).UntilOnGround(400).Release().Wait(20);
    }
    EXPECT_EQ(scene.Log().Text().find("infinite state loop"), std::string::npos);
}

} // namespace
