#include "game/GameScene.h"
#include "sim/output/GameEvents.h"

namespace
{

bool HasSeenPlayer(const GameScene& scene, std::string_view guard = "guard")
{
    return scene.CountEvents(guard, "onnewtarget"_hash) > 0;
}

void AwaitAlarm(GameScene& scene, bool raised, int maxTicks = Pilot::kPatience)
{
    scene.pilot.Until([&] { return scene.Is("player", "alarmraised"_hash) == raised; }, maxTicks);
}

void TakeDown(GameScene& scene, std::string_view guard)
{
    scene.pilot.Hold(Right)
        .Until([&] { return scene.Is("player", "hasstealthkillvictim"_hash); })
        .Release()
        .Tap(Attack);
    scene.AwaitState(guard, "dead", 90);
}

TEST(Guard, SeesThePlayerInTheLightButNotInTheDark)
{
    GameScene scene("place.lamp{ at = { 400, 300 } } place.guard{ at = { 600, 0 }, facing = 'left' }");
    scene.pilot.WalkTo(100).Wait(60);
    EXPECT_FALSE(HasSeenPlayer(scene));
    scene.pilot.WalkTo(260).Wait(10);
    EXPECT_TRUE(HasSeenPlayer(scene));
}

TEST(Guard, HearsRunningButNotWalkingThenSearchesAndGoesBack)
{
    GameScene scene("place.guard{ at = { 600, 0 } }");
    scene.pilot.WalkTo(450).WalkTo(400).Wait(30);
    EXPECT_EQ(scene.CountEvents("guard", "onnewinterest"_hash), 0);

    scene.pilot.Hold(Left, kRun).UntilX(-900).Release();
    scene.AwaitState("guard", "look_around");
    EXPECT_LT(scene.Position("guard").x, 550.0f);
    scene.pilot.Until([&] { return scene.CountEvents("guard", "onreturntopatrol"_hash) > 0; }, 1800);
    EXPECT_FALSE(HasSeenPlayer(scene));
}

TEST(Guard, GoesToANoiseMaker)
{
    GameScene scene("place.guard{ at = { 1000, 0 } }");
    scene.pilot.Tap(Item2).Tap(Throw);
    scene.pilot.Wait(5);
    scene.AwaitState("noisemaker", "rattle");
    const float noise = scene.pilot.Wait(30).Position().x + scene.Position("noisemaker").x;
    EXPECT_GT(noise, 400.0f);
    scene.pilot.Until([&] { return scene.Position("guard").x < noise + 130.0f; });
}

TEST(Guard, RaisesTheAlarmChasesAndShootsThePlayerDead)
{
    GameScene scene(R"(place.lamp{ at = { 0, 300 } } place.guard{ at = { 620, 0 }, facing = "left" }
                       place.guard{ name = "mate", at = { 1100, 0 } })");
    AwaitAlarm(scene, true, 60);
    scene.pilot.UntilState("hurt"_hash, 180);
    EXPECT_LT(scene.Position("guard").x, 560.0f);
    EXPECT_TRUE(HasSeenPlayer(scene, "mate"));
    scene.pilot.UntilState("dead"_hash, 300);
}

TEST(Guard, ShootsUpAtAClimber)
{
    GameScene scene(R"(solid{ rect = { -200, 0, 100, 1500 } } place.lamp{ at = { 0, 450 } }
                       place.guard{ at = { 300, 0 }, facing = "left" })");
    scene.pilot.Hold(Left).UntilY(200).Release().UntilState("dead"_hash, 400).UntilOnGround(90);
}

TEST(Guard, LosesAPlayerWhoEscapesAndCalmsDown)
{
    GameScene scene(R"(place.lamp{ at = { 0, 300 } } place.guard{ at = { 620, 0 }, facing = "left" }
                       solid{ rect = { -900, 64, 600, 900 } } place.vent{ from = { -900, 0 }, to = { -300, 0 } })");
    AwaitAlarm(scene, true, 60);
    scene.pilot.Hold(Left, kRun).UntilX(-700).Release();
    AwaitAlarm(scene, false);
    scene.pilot.Until([&] { return scene.CountEvents("guard", "onreturntopatrol"_hash) > 0; }, 3000);
    EXPECT_EQ(scene.Health("player"), 1.0f);
}

TEST(Guard, WalksPastAHiddenPlayerAndThroughADoor)
{
    GameScene scene(R"(place.lamp{ at = { 50, 300 } } place.hiding_place{ at = { 50, 0 } }
                       solid{ rect = { 480, 160, 40, 400 } } place.door{ at = { 500, 0 } }
                       place.guard{ at = { 900, 0 }, facing = "left", patrol = { 900, -700 }, pause = 1 })");
    scene.pilot.Tap(Use).Until([&] { return scene.Position("guard").x < -300.0f; });
    EXPECT_NEAR(scene.pilot.Position().x, 50.0f, 8.0f);
    EXPECT_EQ(scene.State("hiding_place"), "occupied");
    EXPECT_EQ(scene.State("door"), "idle");
    EXPECT_FALSE(HasSeenPlayer(scene));
    scene.pilot.WalkTo(150);
    EXPECT_EQ(scene.State("hiding_place"), "idle");
}

TEST(Guard, IsKilledSilentlyFromBehindDraggedAndStaysDead)
{
    GameScene scene("place.guard{ at = { 400, 0 } }");
    TakeDown(scene, "guard");
    EXPECT_FALSE(HasSeenPlayer(scene));

    scene.pilot.Wait(5).Tap(Use).Hold(Left).UntilX(0).Release().Tap(Use).Wait(30);
    EXPECT_NEAR(scene.Position("guard").x, 54.0f, 10.0f);
    ASSERT_TRUE(scene.Restore(scene.Save()));
    scene.pilot.WalkTo(300).Wait(60);
    EXPECT_EQ(scene.State("guard"), "dead");
    EXPECT_FALSE(scene.Is("player", "alarmraised"_hash));
}

TEST(Guard, IsKilledOnTheMoveAndDraggedWithTheMouse)
{
    GameScene scene("place.guard{ at = { 300, 0 }, patrol = { 2000 } }");
    Pilot& pilot = scene.pilot;
    const auto click = [&](Input::PointerFlag button) {
        const Vect2 corner = scene.Position("guard") - Vect2{640.0f, 360.0f};
        scene.Simulation().SetViewRect({corner, {1280.0f, 720.0f}});
        pilot.Extras().SetPointer(640, 360);
        pilot.Wait(2).Extras().SetFlag(button);
        pilot.Wait(4).Extras().pointerFlags = 0;
    };
    pilot.Hold(Right).Until([&] { return scene.Is("player", "hasstealthkillvictim"_hash); }).Wait(5);
    click(Input::PointerFlag::ButtonA);
    pilot.Release();
    scene.AwaitState("guard", "dead", 90);
    EXPECT_FALSE(HasSeenPlayer(scene));

    click(Input::PointerFlag::ButtonB);
    EXPECT_EQ(scene.State("guard"), "dragged");
    click(Input::PointerFlag::ButtonB);
    EXPECT_EQ(scene.State("guard"), "dead");
}

TEST(Guard, TakedownsAndBodiesLeftInTheDarkCountForTheProfile)
{
    for (const bool lit : {false, true})
    {
        GameScene scene(std::string(lit ? "place.lamp{ at = { 0, 300 } }" : "") + "place.guard{ at = { 400, 0 } }");
        TakeDown(scene, "guard");
        scene.pilot.Wait(5).Tap(Use).Hold(Left).UntilX(0).Release();
        ASSERT_EQ(scene.Is("player", "islit"_hash), lit);
        scene.pilot.Tap(Use).Wait(30);
        std::vector<cHashedString> counted;
        for (const Sim::cIncrementProfileCounterEvent* event :
             scene.External().Events<Sim::cIncrementProfileCounterEvent>())
            counted.push_back(event->counter);
        std::vector expected{"takedowns"_hash, "hiddenbodies"_hash};
        if (lit)
            expected.pop_back();
        EXPECT_EQ(counted, expected);
    }
}

TEST(Guard, FindsABodyOnlyInTheLight)
{
    for (const bool lit : {true, false})
    {
        GameScene scene(std::string(lit ? "place.lamp{ at = { 300, 300 } }" : "") + R"(
            place.guard{ name = "victim", at = { 300, 0 } }
            place.guard{ name = "finder", at = { 1200, 0 }, patrol = { 1500, 700 }, pause = 3 })");
        TakeDown(scene, "victim");
        scene.pilot.WalkTo(-600).Until([&] { return scene.Position("finder").x < 780.0f; }).Wait(30);
        EXPECT_EQ(scene.Is("player", "alarmraised"_hash), lit);
        if (lit)
            scene.AwaitState("finder", "examine");
    }
}

} // namespace
