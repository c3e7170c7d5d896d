#include "sim/core/GameItem.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/output/GameEvents.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

using namespace Sim;

TEST(FogOfWar, ItemIsHiddenOutOfSightAndLeavesAShadowOnlyOnceItWasSeen)
{
    TestLevel level(R"(
        floor{ y = 0 }  wall{ x = 300, faces = "left", from = 0, to = 1000 }
        item_type{ name = "eye", physics = { fixed = true }, fogofwar = { revealradius = 600 } }
        item_type{ name = "guard", physics = { fixed = true }, fogofwar = {} }
        item{ type = "eye", at = { 0, 50 } }  item{ type = "guard", at = { 400, 50 } })");
    level.External().SetFog(true, 1.0f);
    FogOfWarComponent& eye = *level.Item("eye").GetFogOfWar();
    cGameItem& guard = level.Item("guard");
    const auto stepAt = [&](float x) {
        guard.PlaceInState({x, 50}, {});
        level.ClearEvents();
        level.Step();
        std::vector<FOWMode> modes;
        for (const cFOWEvent* event : level.External().Events<cFOWEvent>())
            modes.push_back(event->mode);
        return std::pair(guard.GetFogOfWar()->IsHidden(), modes);
    };
    using enum FOWMode;
    using Modes = std::vector<FOWMode>;

    EXPECT_EQ(stepAt(400), std::pair(true, Modes{Reveal})) << "behind the wall";
    EXPECT_EQ(stepAt(-500), std::pair(false, Modes{Reveal, RemoveShadow}));
    EXPECT_EQ(stepAt(-700), std::pair(true, Modes{Reveal, AddShadow})) << "too far";
    eye.lookAngle = 1.0f;
    EXPECT_TRUE(stepAt(-500).first) << "behind the eye";
    EXPECT_FALSE(stepAt(200).first);
    eye.ignoreLineOfSight = true;
    EXPECT_FALSE(stepAt(400).first);
    level.External().SetFog(false, 1.0f);
    EXPECT_FALSE(stepAt(-700).first);
}
