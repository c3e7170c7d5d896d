#include "presentation/cameras/CameraManager.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/output/CameraEvents.h"
#include "sim/output/ReplayPacket.h"
#include "support/Printers.h"
#include "support/game/CameraScene.h"
#include "util/Units.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kTolerance = 0.05f;
constexpr float kRestingX = 360.0f;

/// Rests on camera 1.
class CameraStack : public testing::Test, protected CameraScene
{
protected:
    CameraStack()
        : CameraScene(R"(
            camera("Positional", 1, { target = { 1000, 1000 }, enablepan = true })
            camera("Positional", 2, { target = { 2000, 1000 } }, { ease_duration = 1, ease_blend = 1 })
            camera("Positional", 3, { target = { 3000, 1000 } }, { ease_duration = 0 })
            camera("Positional", 4, { target = { 1015, 1000 } }))")
    {
        Tick();
    }

    float XAfter(int ticks)
    {
        Tick(ticks);
        return View().origin.x;
    }

    void Shake(std::int32_t kind, float duration, float speed, float firstMagnitude = 10, float lastMagnitude = 10)
    {
        Sim::cShakeCameraEvent event;
        event.kind = kind;
        event.duration = duration;
        event.speed = speed;
        event.magnitude.keys = {{0.0f, firstMagnitude}, {1.0f, lastMagnitude}};
        Send(event);
    }

    void PanBy(Vect2 offset)
    {
        Sim::cSetPanOffsetEvent event;
        event.offset = offset;
        Send(event);
    }
};

TEST_F(CameraStack, APushEasesAndThePacketLeadsTheView)
{
    Push(2);
    EXPECT_NEAR(XAfter(30), 610.0f, kTolerance);
    EXPECT_NEAR(game.GetCurrentPacket()->cameraRect.origin.x, 610.0f, kTolerance);
    EXPECT_NEAR(game.GetCurrentPacket()->sceneRect.origin.x, 691.94f, kTolerance);
    EXPECT_NEAR(Simulation().GetViewRect().origin.x, 593.61f, kTolerance) << "the simulation sees the tick before";
    EXPECT_NEAR(XAfter(30), 1360.0f, kTolerance);
}

TEST_F(CameraStack, AWarpAnInstantEaseAndANearTargetAllJump)
{
    Push(4);
    EXPECT_EQ(XAfter(1), 375.0f);
    Push(2);
    Send(Sim::cCameraWarpEvent());
    EXPECT_EQ(View().origin.x, 1360.0f);
    Push(3);
    EXPECT_EQ(XAfter(1), 2360.0f);
}

TEST_F(CameraStack, APopTakesItsOwnEaseAndOnlyTheTopOneShows)
{
    Push(2);
    Push(3);
    Tick();
    files.Log().Clear();
    Pop(2);
    Pop(99);
    Push(99);
    Sim::cPopCameraEvent pop;
    pop.cameraId = 3;
    pop.cameraManagerId = 1;
    Send(pop);
    EXPECT_EQ(XAfter(1), 2360.0f);
    EXPECT_EQ(files.Log().Text(), "");

    sCameraEase ease;
    ease.duration = 2.0f;
    pop.ease = &ease;
    pop.cameraManagerId = 0;
    Send(pop);
    EXPECT_NEAR(XAfter(60), 1360.0f, kTolerance);
}

TEST_F(CameraStack, AnEmptyStackShowsNothingAndTheNextPushSnaps)
{
    Pop(1);
    Shake(1, 1.0f, 0.1f);
    PanBy({100, 0});
    Tick();
    EXPECT_EQ(View().size, Vect2{});
    Push(2);
    EXPECT_EQ(XAfter(1), 1360.0f);
    EXPECT_EQ(game.GetCurrentPacket()->sceneRect.origin.x, 1360.0f);
}

TEST_F(CameraStack, AShakeSwingsAndComesToRest)
{
    Shake(1, 0.5f, 0.125f);
    EXPECT_NEAR(XAfter(3), kRestingX - 4.0f, kTolerance);
    EXPECT_NEAR(XAfter(12), kRestingX + 10.0f, kTolerance);
    EXPECT_NEAR(XAfter(30), kRestingX, kTolerance);
    EXPECT_EQ(XAfter(1), kRestingX);

    Shake(0, 1.0f, 0.25f, 0.0f, 40.0f);
    Tick(33); // A fifth of the way from the second direction to the third, at half the magnitude.
    EXPECT_POINT_NEAR(Centre(), 1007.31, 1011.31, kTolerance);
}

TEST_F(CameraStack, OddShakesAreHarmless)
{
    Shake(1, 0.5f, -0.125f);
    EXPECT_EQ(XAfter(3), kRestingX);
    Shake(3, 0.5f, 0.125f);
    EXPECT_EQ(XAfter(3), kRestingX);

    Shake(1, 0.1f, 0.2f, 10.0f, 100.0f);
    EXPECT_NEAR(XAfter(6), kRestingX - 5.0f, kTolerance) << "without a whole step it starts at its first magnitude";
    EXPECT_NEAR(XAfter(9), kRestingX - 50.0f, kTolerance) << "and goes on at its last";
}

TEST_F(CameraStack, APanSlowsNearItsTargetAndIsHandedToTheNextCamera)
{
    PanBy({200, 0});
    EXPECT_NEAR(XAfter(1), kRestingX + 5.0f, kTolerance);
    EXPECT_NEAR(XAfter(59), kRestingX + 156.22f, kTolerance);
    Push(3);
    EXPECT_NEAR(XAfter(1), 2360.0f + 156.22f * 0.875f, kTolerance) << "which returns it home, fast";
}

TEST_F(CameraStack, TheStickPansUnlessOverriddenOrDisabled)
{
    controller.axes[Input::kRightX] = 0.3f;
    controller.axes[Input::kRightY] = -0.29f;
    Tick(180);
    EXPECT_POINT_NEAR(Centre(), 1090, 1000, kTolerance);

    Sim::cSetPanOverrideEvent look;
    look.input = {0, 1};
    Send(look);
    Tick(180);
    EXPECT_POINT_NEAR(Centre(), 1000, 1300, kTolerance);

    Simulation().GetPlayerItem()->SetControlsDisabled(true);
    Tick(60);
    EXPECT_POINT_NEAR(Centre(), 1000, 1000, kTolerance);
}

TEST_F(CameraStack, ThePointerPansOnlyWhileAiming)
{
    controller.SetPointer(10, 10);
    controller.pointerOffset = {0.1f, -0.5f};
    Tick(10);
    EXPECT_EQ(Centre(), (Vect2{1000, 1000}));

    Simulation().GetPlayerItem()->GetTargeting()->SetAiming(true);
    Cameras().ReadPanInput(controller);
    Cameras().Update(1.0f);
    EXPECT_POINT_NEAR(Centre(), 1030, 850, kTolerance);
}

TEST_F(CameraStack, AQuickSaveKeepsOnlyTheDefaultCamera)
{
    Push(2, nullptr, true);
    Push(3);
    QuickSave::PerformQuickSave(game);
    ASSERT_TRUE(QuickSave::PerformQuickRestore(game));
    EXPECT_EQ(XAfter(1), 1360.0f);
    Pop(2);
    EXPECT_NEAR(XAfter(60), kRestingX, kTolerance);

    struct : Input::ControllerSource
    {
        Input::sControllerState ReadController(std::int32_t) override { return {}; }
    } idle;
    sLevelStartParams params = files.StartParams();
    params.snapshot = game.GetSnapshot();
    LocalGame resumed(Simulation().GetLevelData(), params, idle);
    resumed.Start();
    resumed.FrameStep(kTickSeconds);
    EXPECT_EQ(resumed.GetCurrentPacket()->cameraRect.origin.x, 1360.0f);
}

TEST(CameraView, OneLargerThanTheLevelIsShrunkIntoItsCorner)
{
    CameraScene scene("camera('Positional', 1, { target = { 320, 320 } })", "level{ max = { 640, 640 } }");
    scene.Tick();
    EXPECT_EQ(scene.View().origin, Vect2{});
    EXPECT_POINT_NEAR(scene.View().size, 640, 360, kTolerance);
}

} // namespace
