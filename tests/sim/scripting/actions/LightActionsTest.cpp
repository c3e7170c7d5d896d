#include "sim/perception/Light.h"
#include "sim/physics/GeoManager.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>

using namespace Sim;

namespace
{

class LightActions : public testing::Test
{
protected:
    void Run(const std::string& action, const char* subject = "")
    {
        ASSERT_TRUE(level.Run("{ { " + action + " } }", subject));
        level.Step();
    }

    bool IsLit(float x) const { return CountsAsLit(lights.IsLit(Vect2{x, 100})); }

    const Physics::cGeo& NewestOccluder() const
    {
        return *Physics::cGeoManager::Instance().FindGeo(lights.GetOccluders().back().geometry);
    }

    const std::string torch =
        "Type = 'addlightemitter', name = 'torch', emittype = 1, direction = { 300, 0 }, intensity = 1";
    TestLevel level{R"(
        floor{ y = 0 }  static_light{ name = "sky", rect = { 2000, 0, 500, 500 } }
        item_type{ name = "post", physics = { fixed = true }, lighting = {} }
        item{ type = "post", at = { 0, 100 }, facing = "left" }  item{ type = "post", name = "shade", at = { 100, 100 } })"};
    cLightManager& lights = *level.Simulation().GetLightManager();
};

TEST_F(LightActions, LightIsCarriedByItsSubjectOrStandsInTheWorldUntilRemovedByName)
{
    Run(torch, "post");
    Run(torch + ", position = { 1000, 100 }");
    EXPECT_TRUE(IsLit(-200) && !IsLit(200) && IsLit(1200));
    Run("Type = 'rmvlightemitter', name = 'torch'");
    EXPECT_FALSE(IsLit(-200) || IsLit(1200));
    EXPECT_FALSE(level.Run("{ { Type = 'addlightemitter', arcangle = 0 } }"));
}

TEST_F(LightActions, CarriedLightsStretchAndFlicker)
{
    Run(torch, "post");
    Run("Type = 'multiplylightrange', multiplier = 2", "post");
    Run("Type = 'multiplylightrange', multiplier = 3", "post");
    EXPECT_TRUE(IsLit(-890) && !IsLit(-910));
    Run("Type = 'setlightflicker', flicker = true, flickertime = 0.1", "post");
    EXPECT_GT(level.StepUntil([&] { return !IsLit(-200); }, 20), 0);
    Run("Type = 'setlightflicker'", "post");
    EXPECT_TRUE(IsLit(-200));
}

TEST_F(LightActions, LuminanceSwitchesOnOnlyTheStaticLights)
{
    EXPECT_FALSE(IsLit(2200));
    Run("Type = 'setgloballuminance', luminance = 1");
    EXPECT_TRUE(IsLit(2200) && !IsLit(1000));
}

TEST_F(LightActions, OccludersCastShadeUntilTheirOwnerRemovesThem)
{
    Run(torch + ", position = { 0, 100 }");
    for (const std::string shape : {"radius = 30", "size = { 40, 40 }"})
    {
        Run("Type = 'setoccluder', " + shape, "shade");
        Run("Type = 'rmvoccluders'", "post");
        EXPECT_FALSE(IsLit(200)) << shape;
        Run("Type = 'rmvoccluders'", "shade");
        EXPECT_TRUE(IsLit(200)) << shape;
    }
}

TEST_F(LightActions, OccluderShapes)
{
    const std::pair<std::string, std::size_t> arcs[] = {
        {"", 12}, {"angleend = 45", 3}, {"angleend = -10", 1}, {"angleend = 1e30", 12}};
    for (const auto& [keys, edges] : arcs)
    {
        Run("Type = 'setoccluder', radius = 100, " + keys, "shade");
        EXPECT_EQ(NewestOccluder().GetEdges().size(), edges) << keys;
        EXPECT_TRUE(NewestOccluder().GetName().starts_with("OCCLUDER_100.00_"));
    }
    Run("Type = 'setoccluder', size = { 40, 40 }, position = { 10, 0 }", "shade");
    EXPECT_POINT_NEAR(lights.GetOccluders().back().bounds.GetCentre(), 120, 100, 1e-3f);
}

} // namespace
