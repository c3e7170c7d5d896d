#include "presentation/cameras/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/PIDcontroller.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/output/ReplayPacket.h"
#include "support/Printers.h"
#include "support/game/CameraScene.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kTolerance = 0.05f;
constexpr float kZoomTolerance = 0.001f;
constexpr const char* kBoss = R"(item{ type = "marker", name = "boss", at = { 1460, 400 } })";

/// What the top camera wants to show, before the manager eases and clamps it.
Vect2 WantedCentre(CameraScene& scene)
{
    return scene.Cameras().GetTopCamera()->GetViewRect().Centre();
}

float WantedZoom(CameraScene& scene)
{
    return scene.Cameras().GetTopCamera()->GetZoom();
}

Sim::cGameItem& Boss(CameraScene& scene)
{
    return *scene.Simulation().GetRegistry().FindByTag("boss"_hash);
}

TEST(FollowCamera, LooksAheadAndTurnsOnlyAfterItsDelay)
{
    CameraScene scene("camera('Follow', 1, { pushfacing = 0.25 }, { SideFacingTime = 0.49 })");
    scene.Tick();
    EXPECT_EQ(scene.View().origin, (Vect2{1680, 640}));
    EXPECT_EQ(scene.View().size, (Vect2{1280, 720}));

    for (const bool facingRight : {false, true})
    {
        scene.PlacePlayer({2000, 1000}, facingRight);
        scene.Tick(20);
    }
    scene.PlacePlayer({2000, 1000}, false);
    scene.Tick(29);
    EXPECT_EQ(WantedCentre(scene), (Vect2{2320, 1000}));
    scene.Tick();
    EXPECT_EQ(WantedCentre(scene), (Vect2{1680, 1000}));
}

TEST(FollowCamera, ItsEaseRunsAtItsDurationTimesTheVelocityBlend)
{
    CameraScene scene("camera('Follow', 1, { velocityblend = { { time = 0, val = 0.25 } } }, { ease_duration = 2 })");
    scene.Tick();
    scene.PlacePlayer({3000, 1000});
    scene.Tick(60);
    EXPECT_NEAR(scene.Centre().x, 2250.0f, kTolerance);
}

TEST(FollowCamera, StaysInsideTheBoundsOrCentresOnThem)
{
    CameraScene scene("camera('Follow', 1, {})", "level{ max = { 1000, 3200 } }");
    scene.PlacePlayer({400, 100});
    scene.Tick();
    EXPECT_EQ(WantedCentre(scene), (Vect2{500, 360}));

    scene.Simulation().SetLevelBounds({{400, 0}, {4000, 3000}});
    scene.Tick();
    EXPECT_EQ(WantedCentre(scene).x, 400 - 128 + 640);

    scene.Cameras().SetViewport({0.5f, 0.0f}, {0.5f, 1.0f});
    scene.Tick();
    EXPECT_EQ(WantedCentre(scene).x, 400 - 128 + 320);
    EXPECT_EQ(scene.game.GetCurrentPacket()->viewport.origin.x, 0.5f);
}

TEST(FollowCamera, FollowsItsSubjectAndStaysWhereThatWasLastSeen)
{
    CameraScene scene("camera('Follow', 2, { pushoffset = { 0, 100 } })", kBoss);
    scene.Push(2, "boss");
    scene.Tick();
    scene.Simulation().GetRegistry().RetireItem(Boss(scene).GetId());
    scene.Tick(3);
    EXPECT_EQ(scene.Centre(), (Vect2{1460, 500}));
}

TEST(StealthKillCamera, ClosesInOnWhereThePlayerStood)
{
    CameraScene scene(R"(camera('Positional', 1, { zoom = 0.2 })
                         camera('StealthKill', 2, { facingoffset = { 50, 20 }, zoomscale = 4 }))");
    scene.PlacePlayer({2000, 1000}, false);
    scene.Tick();
    scene.Push(2);
    scene.PlacePlayer({4000, 2000});
    scene.Tick(61);
    EXPECT_POINT_NEAR(scene.Centre(), 1950, 1020, kTolerance);
    EXPECT_NEAR(scene.Zoom(), 4 * 0.35f, kZoomTolerance);
}

TEST(Cameras, AZoomThatIsNotPositiveChangesNothing)
{
    CameraScene scene(R"(
        camera('Positional', 1, { zoom = 0 }, { minzoom = 0 })
        camera('StealthKill', 2, { zoomscale = -1 }, { minzoom = -1 })
        camera('Rail', 3, { node0 = { zoom = 0 }, edge0 = { node1 = 0, node2 = 0 } }, { minzoom = 0 })
        camera('Boss', 4, { minzoom = 0, maxzoom = 0, tag = 'boss', Region = { Size = { 0, 0 } } }, { minzoom = 0 })
        camera('Rail', 5, {}))",
                      kBoss);
    for (std::uint32_t id = 1; id <= 5; ++id)
    {
        scene.Push(id);
        scene.Tick(2);
        EXPECT_EQ(WantedZoom(scene), 1.0f) << id;
        EXPECT_TRUE(std::isfinite(scene.Centre().LengthSq())) << id;
    }
}

struct sRailCase
{
    const char* what;
    const char* changes;
    Vect2 midHeight;
    bool facingRight;
    Vect2 centre;
};

TEST(RailCamera, WalksAheadAlongTheRail)
{
    const sRailCase cases[] = {
        {"round a bend", "", {1800, 1000}, true, {2178.89f, 1089.44f}},
        {"backwards", "", {1800, 1300}, false, {1400, 1000}},
        {"to a dead end", "r.edge1, r.node2, r.node1.adjacentEdges = nil", {1800, 1000}, true, {2000, 1000}},
        {"by priority", "branch(2000, 2000, 1)", {1800, 1000}, true, {2000, 1200}},
        {"the first on a tie", "branch(2000, 2000, 0)", {1800, 1000}, true, {2178.89f, 1089.44f}},
        {"never back", "branch(1900, 2000, 9)", {1700, 1000}, true, {2089.44f, 1044.72f}},
        {"a close edge of higher priority",
         "branch(2000, 2000, 1) each('pushfacing', 0)",
         {1995, 1003},
         true,
         {2000, 1003}},
        {"offset", "each('pushfacing', 0) r.node1.nodeOffset = { 0, 100 }", {1800, 1000}, true, {1800, 1080}},
        {"pushed back onto it",
         "each('pushoffset', { -500, 70 }) r.node1.nodeOffset = { 0, 100 }",
         {1800, 1000},
         true,
         {1700, 1070}},
        {"a loop without length",
         "r.node1.nodeOffset = { 0, 7 } r.edge1 = { node1 = 1, node2 = 1, priority = 1 } r.edge2 = r.edge1 "
         "r.node1.adjacentEdges = { 1, 2 }",
         {1800, 1000},
         true,
         {2000, 1007}},
    };
    for (const sRailCase& rail : cases)
    {
        SCOPED_TRACE(rail.what);
        CameraScene scene(std::string(R"(
            r = { node0 = { position = { 1000, 1000 }, adjacentEdges = { 0 } },
                  node1 = { position = { 2000, 1000 }, adjacentEdges = { 0, "1" } },
                  node2 = { position = { 3000, 1500 }, adjacentEdges = { 1 } },
                  edge0 = { node1 = 0, node2 = 1 }, edge1 = { node1 = 1, node2 = 2 } }
            function each(key, value) for i = 0, 3 do (r["node" .. i] or {})[key] = value end end
            function branch(x, y, priority)
                r.node3, r.edge2 = { position = { x, y } }, { node1 = 3, node2 = 1, priority = priority }
                table.insert(r.node1.adjacentEdges, 2)
            end
            each("pushfacing", 0.25)
            camera("Rail", 1, r) )") +
                          rail.changes);
        scene.PlacePlayer(rail.midHeight - Vect2{0, 50}, rail.facingRight);
        scene.Tick();
        EXPECT_LE(scene.Centre().Distance(rail.centre), kTolerance) << testing::PrintToString(scene.Centre());
        EXPECT_NEAR(scene.Zoom(), 0.8f, kZoomTolerance);
    }
}

TEST(RailCamera, ZoomsOutToHoldSeveralPlayers)
{
    CameraScene scene(R"(camera("Rail", 1, { node0 = { position = { 0, 1500 }, pushfacing = 1 },
        node1 = { position = { 6000, 1500 } }, edge0 = { node1 = 0, node2 = 1 } }))",
                      kBoss);
    scene.Simulation().AddPlayer(Boss(scene));
    scene.PlacePlayer({3460, 400});
    scene.Tick();
    EXPECT_POINT_NEAR(scene.Centre(), 2460, 1500, kTolerance);
    EXPECT_NEAR(scene.Zoom(), 1280.0f / (2000 + 2 * 130), kZoomTolerance);
}

TEST(BossCamera, SettlesInsideItsRegion)
{
    CameraScene scene("camera('Boss', 1, { tag = 'boss' })", kBoss);
    scene.PlacePlayer({500, 400});
    scene.Tick();
    EXPECT_NEAR(WantedZoom(scene), 0.9667f, kZoomTolerance);
    EXPECT_POINT_NEAR(WantedCentre(scene), 662.07, 372.41, kTolerance);
    for (const int ticks : {8, 60})
    {
        scene.Tick(ticks);
        EXPECT_NEAR(WantedZoom(scene), 0.8f, kZoomTolerance);
        EXPECT_POINT_NEAR(WantedCentre(scene), 800, 450, kTolerance);
    }

    scene.PlacePlayer({1460, 400});
    scene.Tick();
    EXPECT_NEAR(WantedZoom(scene), 0.812f, kZoomTolerance) << "it zooms in more slowly";
}

TEST(BossCamera, JumpsToItsAimWithoutControllersAndLetsGoOfAHiddenBoss)
{
    CameraScene scene("camera('Boss', 2, { pidtimefactor = 0, offset = { 0, 10 } })", kBoss);
    scene.PlacePlayer({500, 400});
    scene.Push(2, "boss");
    scene.Tick();
    EXPECT_POINT_NEAR(WantedCentre(scene), 740, 410, kTolerance);
    EXPECT_NEAR(WantedZoom(scene), 0.6667f, kZoomTolerance);

    Boss(scene).GoToState("hidden"_hash);
    scene.Tick();
    EXPECT_POINT_NEAR(WantedCentre(scene), 500, 410, kTolerance);
    EXPECT_EQ(WantedZoom(scene), 1.25f);
}

TEST(PIDcontroller, SumsItsThreeTermsAndTheMinimumWins)
{
    sPIDcontroller controller;
    controller.proportionalGain = 0.5f;
    controller.integralGain = 0.25f;
    controller.derivativeGain = 0.125f;
    controller.maximum = 100.0f;
    EXPECT_EQ(controller.Update(0.5f, 8.0f), 4.0f + 1.0f + 2.0f);
    EXPECT_EQ(controller.Update(0.5f, 8.0f), 7.0f + 0.5f + 1.125f - 1.75f);
    controller.minimum = 200.0f;
    EXPECT_EQ(controller.Update(0.0f, 8.0f), 200.0f);
}

} // namespace
