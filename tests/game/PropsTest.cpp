#include "game/GameScene.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/movement/UsableComponent.h"
#include "sim/output/UIEvents.h"

namespace
{

constexpr const char* kLampScene = "place.street_lamp{ at = { 336, 0 } }";

TEST(Props, DartPutsOutALampForGood)
{
    GameScene scene(kLampScene);
    EXPECT_FALSE(scene.Is("player", "islit"_hash));
    scene.pilot.WalkTo(400);
    EXPECT_TRUE(scene.Is("player", "islit"_hash));

    scene.pilot.WalkTo(-50).WalkTo(0).Tap(Throw);
    scene.AwaitState("lamp", "broken", 60);
    ASSERT_TRUE(scene.Restore(scene.Save()));
    scene.pilot.WalkTo(400);
    EXPECT_FALSE(scene.Is("player", "islit"_hash));
    EXPECT_EQ(scene.FindItem("dart"), nullptr);
}

TEST(Props, DartIsAimedWithTheStickOrThePointer)
{
    {
        GameScene scene("place.lamp{ at = { 0, 400 } }");
        scene.pilot.Hold(Sneak, Up).Wait(10).Tap(Throw).Release();
        scene.AwaitState("lamp", "broken", 60);
    }
    GameScene scene("place.lamp{ at = { -300, 400 } }");
    scene.Simulation().SetViewRect({{-640.0f, 0.0f}, {1280.0f, 720.0f}});
    scene.pilot.Extras().SetPointer(340, 320);
    scene.pilot.Tap(Throw, 4);
    scene.AwaitState("lamp", "broken", 60);
}

TEST(Props, DartFliesWithNothingToAimAt)
{
    GameScene scene;
    scene.pilot.Tap(Throw).Wait(10);
    EXPECT_GT(scene.Position("dart").x, 200.0f);
    scene.pilot.Until([&] { return !scene.FindItem("dart"); });
}

TEST(Props, DoorBarsTheWayUntilItIsOpened)
{
    GameScene scene("solid{ rect = { 280, 160, 40, 400 } } place.door{ at = { 300, 0 } }");
    Pilot& pilot = scene.pilot;
    EXPECT_LT(pilot.Hold(Right).Wait(120).Position().x, 270.0f);
    pilot.Release().Tap(Use).Wait(20).WalkTo(380).Tap(Use).Wait(20);
    EXPECT_GT(pilot.Hold(Left).Wait(60).Position().x, 330.0f);
}

TEST(Props, MovingPlatformCarriesThePlayer)
{
    GameScene scene("place.moving_platform{ from = { 0, 40 }, to = { 600, 300 }, seconds = 2, pause = 3 }");
    scene.pilot.Tap(Jump, 8).UntilOnGround().UntilX(590).Wait(30);
    EXPECT_NEAR(scene.pilot.Position().y, 300.0f + GameScene::kStanding, 2.0f);
    scene.pilot.UntilX(10).Wait(30);
    EXPECT_EQ(scene.State("player"), "idle");
}

TEST(Props, SteamSparesTheQuickAndKillsTheSlow)
{
    GameScene scene("place.steam_jet{ at = { 150, 0 } }");
    scene.pilot.WalkTo(260).Wait(120);
    EXPECT_EQ(scene.Health("player"), 1.0f);
    scene.pilot.WalkTo(150).UntilState("hurt"_hash);
    EXPECT_LT(scene.Health("player"), 1.0f);
    scene.pilot.UntilState("dead"_hash).Hold(Right).Wait(60);
    EXPECT_NEAR(scene.pilot.Position().x, 150.0f, 10.0f);
}

TEST(Props, HidingPlaceIsOfferedOnlyWhileUseWouldHideHim)
{
    GameScene scene("place.steam_jet{ at = { 150, 0 } }  place.hiding_place{ at = { 200, 0 } }");
    const auto offered = [&] {
        const Sim::cGameItem* usable = scene.Item("player").GetUsable()->GetUsableItem();
        return usable ? usable->GetAttributes().name : "nothing";
    };
    scene.pilot.WalkTo(150).UntilState("hurt"_hash).Wait(1);
    EXPECT_EQ(offered(), "nothing") << "a flinch takes no press of use";
    scene.pilot.Tap(Use).UntilState("idle"_hash, 60);
    EXPECT_EQ(offered(), "hiding_place");
    scene.pilot.Tap(Use).Wait(1);
    EXPECT_EQ(scene.State("player"), "hide");
}

// Standing against either curtain, or a little short of it, use hides him; further off it is not offered, and does
// nothing.
TEST(Props, HidingPlaceHidesHimWhereverUseIsOffered)
{
    constexpr float kDoorway = 400.0f, kAgainstACurtain = 80.0f, kALittleShort = 95.0f, kFarOff = 150.0f;
    for (const float from : {-kALittleShort, -kAgainstACurtain, 0.0f, kAgainstACurtain, kALittleShort, kFarOff})
    {
        GameScene scene("place.hiding_place{ at = { 400, 0 } }");
        scene.pilot.WalkTo(kDoorway + from).Wait(5);
        const bool offered = scene.Item("player").GetUsable()->GetUsableItem() != nullptr;
        EXPECT_EQ(offered, from != kFarOff) << from;
        scene.pilot.Tap(Use).Wait(20);
        EXPECT_EQ(scene.State("player"), offered ? "hide" : "idle") << from;
    }
}

TEST(Props, ExitOpensOnceTheObjectiveIsTaken)
{
    GameScene scene(R"(place.exit{ at = { 200, 0 } }  place.checkpoint{ name = "hall", at = { 400, 0 } }
                       place.objective{ name = "gem", at = { 600, 0 } })");
    scene.pilot.WalkTo(300);
    EXPECT_EQ(scene.State("hall"), "idle");
    scene.pilot.WalkTo(560);
    EXPECT_EQ(scene.State("hall"), "lit");
    EXPECT_FALSE(scene.Simulation().State().result.IsOver());

    scene.pilot.Tap(Use).Wait(30);
    EXPECT_EQ(scene.CountEvents("player", cHashedString{0x5F04A293u}), 1) << "the objective is completed";
    scene.pilot.Hold(Left).Until([&] { return scene.Simulation().State().result.IsOver(); });
}

TEST(Props, CommentaryPointIsUsedOnlyWhileTheSwitchShowsIt)
{
    GameScene scene(R"(place.commentary_point{ commentary = "here", at = { 200, 0 }, title = "#commentary_design",
                                               text = "#commentary_design" })");
    const auto shown = [&] { return scene.External().Events<Sim::cShowCommentaryEvent>().size(); };
    scene.Simulation().SetCommentaryEnabled(true);
    scene.pilot.WalkTo(200);
    scene.Simulation().SetCommentaryEnabled(false); // While he stands at it.
    scene.pilot.Wait(2).Tap(Use).Wait(30);
    EXPECT_EQ(scene.State("here"), "hidden");
    EXPECT_EQ(shown(), 0u) << "a hidden point is not offered";

    scene.Simulation().SetCommentaryEnabled(true);
    scene.pilot.Wait(2).Tap(Use).Wait(30);
    EXPECT_EQ(shown(), 1u);
    EXPECT_EQ(scene.FindItem("here"), nullptr) << "heard once, it is gone";
}

} // namespace
