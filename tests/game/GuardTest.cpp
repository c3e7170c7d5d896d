#include "game/GameScene.h"
#include "sim/output/GameEvents.h"
#include "sim/output/ReplayPacket.h"
#include "sim/output/UIEvents.h"

#include <algorithm>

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

// What a player sees of a guard's sight is how near he may come in the dark: one cone is drawn, before the guard and
// never behind him, and it reaches as far as he sees there.
TEST(Guard, SeesInTheDarkAsFarAsHisDrawnConeReaches)
{
    GameScene scene("place.guard{ at = { 700, 0 }, facing = 'left' }");
    const float guard = scene.Position("guard").x;
    Replay::sReplayPacket frame;
    scene.Simulation().FillFramePacket(frame, {{guard - 640.0f, -100.0f}, {1280.0f, 720.0f}});
    ASSERT_FALSE(frame.visionCones.empty());
    float nearest = guard, farthest = guard;
    for (const Sim::sLightVertex& vertex : frame.visionCones)
    {
        nearest = std::max(nearest, vertex.position.x);
        farthest = std::min(farthest, vertex.position.x);
    }
    EXPECT_LE(nearest, guard + 1.0f);
    const float drawnReach = guard - farthest;
    EXPECT_LT(drawnReach, 200.0f) << "close by";

    scene.pilot.Hold(Right).Until([&] { return HasSeenPlayer(scene); });
    EXPECT_NEAR(guard - scene.pilot.Position().x, drawnReach, 20.0f);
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

// Seen in a lamp's light, a player who stands still has seconds to get away before the first shot, and more before
// the last.
TEST(Guard, GivesASeenPlayerSecondsBeforeHeIsShotDead)
{
    GameScene scene("place.lamp{ at = { 0, 300 } } place.guard{ at = { 300, 0 }, facing = 'left' }");
    AwaitAlarm(scene, true, 60);
    int ticks = 0;
    std::vector<int> hits;
    for (float health = 1.0f; scene.State("player") != "dead"; health = scene.Health("player"), ++ticks)
    {
        scene.pilot.Wait(1);
        if (scene.Health("player") < health)
            hits.push_back(ticks);
        ASSERT_LT(ticks, 600) << scene.pilot.Describe();
    }
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_GT(hits.front(), 75) << "a second and a quarter before the first shot";
    EXPECT_GT(ticks, 330) << "five and a half seconds in all";
}

// Once he has seen a player, the dark hides the player from him again as soon as he is not close by.
TEST(Guard, LosesSightInTheDarkOfAPlayerWhoIsNotCloseBy)
{
    GameScene scene("place.lamp{ at = { 0, 300 } } place.guard{ at = { 320, 0 }, facing = 'left' }");
    AwaitAlarm(scene, true, 60);
    scene.pilot.Hold(Sneak, Up).Wait(10).Tap(Throw).Release();
    scene.AwaitState("lamp", "broken", 60);
    scene.pilot.Until([&] { return scene.CountEvents("guard", "onlosttarget"_hash) > 0; }, 40);
    EXPECT_GT(scene.Position("guard").x - scene.pilot.Position().x, 200.0f);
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

// From right at his back to a long step behind him.
TEST(Guard, IsStruckDownFromBehindFromAsFarAsAStep)
{
    for (const float behind : {55.0f, 120.0f, 185.0f})
    {
        GameScene scene("place.guard{ at = { 600, 0 }, facing = 'right' }");
        scene.pilot.WalkTo(600.0f - behind - 4.0f).Wait(5);
        scene.pilot.Tap(Attack);
        scene.AwaitState("guard", "dead", 90);
        EXPECT_FALSE(HasSeenPlayer(scene)) << behind;
    }
}

// A press of strike near a guard who cannot be struck down says why, once; away from guards, or with a wall between,
// it says nothing.
TEST(Guard, StrikeThatCannotLandSaysWhy)
{
    struct sCase
    {
        const char* guard;
        float standAt;
        const char* why;
    };
    const sCase cases[] = {
        {"at = { 600, 0 }, facing = 'right'", 330.0f, "strike_too_far"},
        {"at = { 600, 0 }, facing = 'left'", 330.0f, "strike_faces_you"},
        {"at = { -150, 0 }, facing = 'left'", 0.0f, "strike_turn"},
        {"at = { 1500, 0 }, facing = 'right'", 0.0f, nullptr},
        {"at = { 300, 0 }, facing = 'right' } solid{ rect = { 150, 0, 20, 300 }", 0.0f, nullptr},
    };
    for (const auto& [guard, standAt, why] : cases)
    {
        GameScene scene("place.guard{ " + std::string(guard) + " }");
        if (standAt != 0.0f)
            scene.pilot.WalkTo(standAt);
        scene.pilot.Wait(5).Tap(Attack).Wait(30);
        std::vector<LocString> told;
        for (const Sim::cUILabelEvent* label : scene.External().Events<Sim::cUILabelEvent>())
            told.push_back(label->text);
        EXPECT_EQ(told, why ? std::vector{LocString::LocStringByHash(cHashedString(why))} : std::vector<LocString>())
            << guard;
        EXPECT_EQ(scene.State("guard"), "idle") << guard;
    }
}

TEST(Guard, BodyIsDraggedNearlyAsFastAsHeWalks)
{
    GameScene scene("place.guard{ at = { 400, 0 } }");
    TakeDown(scene, "guard");
    scene.pilot.Wait(5).Tap(Use).Hold(Left).Wait(5);
    const float from = scene.Position("guard").x;
    scene.pilot.Wait(60);
    EXPECT_GT(from - scene.Position("guard").x, 180.0f) << "in a second";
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
