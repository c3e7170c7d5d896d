#include "presentation/view/PropertyRegionView.h"
#include "session/GameSimInterface.h"
#include "sim/core/GameItem.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/game/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

TEST(PropertyRegions, LaterRegionsWinAndCornersAndGroupsBlend)
{
    TestScene scene(R"(
        level{ max = { 4096, 2048 } }
        layer{ depth = 3, tint = { 0.25, 0.25, 0.25, 1 } }
        tint_region{ layer = 2.5, rect = { -300, 0, 2300, 2000 }, tint = { r = 0.5, g = 0.5 } }
        tint_region{ layer = 3, rect = { 1000, 1000, 1000, 1000 }, tint = { g = 1 } }
        tint_region{ items = "middle",
            { rect = { 3000, 0, 400, 200 }, corners = { { r = 0, g = 0 }, { r = 1, g = 0 }, { r = 2, g = 0 }, { r = 3 } } },
            { rect = { 3000, 0, 800, 200 }, tint = { r = 9 } } })",
                    {.graphics = false});
    const auto tintsAt = [&](Vect2 centre) {
        Replay::sReplayPacket& packet = scene.Packet();
        packet.scenery.Reset();
        packet.cameraRect = {centre, {}};
        cPropertyRegionView().FillPacket(packet);
        return packet.scenery.tints;
    };
    const std::pair<Vect2, Colour> lastTints[] = {
        {{-100, 0}, {0.5f, 0.5f, 0.25f, 1}},
        {{1999, 1999}, {0.5f, 1, 0.25f, 1}},
        {{1500, 2000}, {0.25f, 0.25f, 0.25f, 1}},
        {{3100, 100}, {1.25f, 1, 1, 1}},
        {{3400, 100}, {9, 1, 1, 1}},
    };
    for (const auto& [centre, tint] : lastTints)
        EXPECT_EQ(tintsAt(centre).back().tint, tint) << centre.x;
    EXPECT_EQ(tintsAt({0, 0}).size(), 1u);
    EXPECT_EQ(tintsAt({3100, 100}).at(1).kind, Sim::DrawLayer::Middle);

    tintsAt({600000, 0});
    EXPECT_EQ(scene.Files().Log().Count("PropertyRegion - X (600000 aka 0x927c0 ) is out of range"), 1);
}

TEST(FogView, SightThatNeedsALineStopsAtWallsAndACircleDoesNot)
{
    const auto reach = [](const char* needsLine) {
        TestScene scene(std::string(R"(
            level{ max = { 1280, 768 } }
            solid{ rect = { 700, 0, 20, 768 } }
            item{ type = "eye", at = { 640, 360 } }
            block{ name = "eye", colour = "#fff", fogofwar = { revealradius = 300, needslos = )") +
                            needsLine + "} }",
                        {.fog = true, .graphics = false});
        AABB bounds;
        for (const Vect2 point : scene.Packet().fogShapes)
            bounds.Extend(point);
        return bounds;
    };
    EXPECT_NEAR(reach("false").max.x, 940.0f, 1.0f);
    EXPECT_NEAR(reach("true").max.x, 700.0f, 1.0f);
    EXPECT_NEAR(reach("true").min.x, 340.0f, 10.0f);
}

TEST(FogView, AShadowGoesWhenItsItemReturnsOrTheFogLifts)
{
    TestScene scene(R"(
        level{ max = { 1280, 768 } }
        block{ name = "eye", colour = "#fff", fogofwar = { revealradius = 200, needslos = false } }
        block{ name = "guard", colour = "#fff", fogofwar = { shadowduration = 5 } }
        item{ type = "eye", at = { 640, 360 } }
        item{ type = "guard", name = "guard", at = { 700, 360 } })",
                    {.fog = true, .graphics = false});
    const auto shadowsWithGuardAt = [&](float x) {
        scene.Item("guard").GetPhysics()->SetPosition({x, 360.0f}, false);
        scene.Step();
        return std::ranges::count(scene.Packet().Layer(Sim::DrawLayer::Middle), Replay::sShadowRenderPacket::kType,
                                  &Replay::cRenderableObjectPacket::GetType);
    };
    EXPECT_EQ(shadowsWithGuardAt(700), 0);
    EXPECT_EQ(shadowsWithGuardAt(1000), 1);
    EXPECT_EQ(shadowsWithGuardAt(700), 0);
    EXPECT_EQ(shadowsWithGuardAt(1000), 1);
    scene.Game().GetSimInterface().SetFog(false, 0.5f);
    EXPECT_EQ(shadowsWithGuardAt(1000), 0);
    EXPECT_TRUE(scene.Packet().fogShapes.empty());
}

} // namespace
