#include "PerceptionLevel.h"
#include "sim/ai/Brain.h"
#include "sim/perception/LightCone.h"
#include "sim/perception/LightManager.h"
#include "sim/perception/Senses.h"
#include "sim/physics/PhysicsComponent.h"

#include <gtest/gtest.h>

namespace
{

/// A guard at the origin with one cone, and a target whose costume halves the guard's reach. All is lit.
class SightLevel : public PerceptionLevel
{
public:
    explicit SightLevel(const std::string& cone, const std::string& scene = {})
        : PerceptionLevel("guard_type{ ai = { visioncones = { { oneways = 'ignore', range = 600, " + cone + " } } } }" +
                          R"(file{ path = "costumes.lua", costumes = { { name = "dark", guardvisionbonus = 0.5 } } }
                             hero_type{}  item{ type = "guard", at = { 0, 0 } }  item{ type = "hero", at = { 0, 2000 } } )" +
                          scene)
    {
        Item("hero").SetCostume("dark"_hash);
        Simulation().GetLightManager()->SetGlobalLuminance(1.0f);
    }

    AI::sSenses& Senses() const { return Item("guard").GetBrain()->GetSenses(); }

    bool Sees(Vect2 position, bool peripheral = true, bool staticLightIsEnough = true)
    {
        Move("hero", position);
        Step();
        Senses().UpdateCones();
        return AI::CanSee(Senses(), Item("hero"), peripheral, staticLightIsEnough);
    }
};

constexpr const char* kArc = "rotation = 0, angle = 1.0,";

TEST(Sight, ShapesCoverWhatTheyShould)
{
    const struct
    {
        std::string cone;
        std::vector<Vect2> seen;
        std::vector<Vect2> unseen;
    } cases[] = {
        {kArc, {{300, 0}, {200, 108}}, {{301, 0}, {200, 110}, {-50, 0}}},
        {kArc + std::string("peripheral = true"), {{600, 0}}, {{601, 0}}},
        {kArc + std::string("symbol = 'missing'"), {{300, 0}}, {{301, 0}}},
        {"rotation = math.pi, angle = 1.0", {{-299, 0}}, {{299, 0}, {-301, 0}}},
        {"rotation = 0, angle = 0, base = 100", {{5, 45}, {299, -24}}, {{301, 0}, {299, 27}, {-5, 0}}},
        {"offset = { 0, 50 }", {{590, 59}}, {{590, 60}, {611, 50}}},
    };
    for (const auto& test : cases)
    {
        SightLevel level(test.cone);
        for (const Vect2 point : test.seen)
            EXPECT_TRUE(level.Sees(point)) << test.cone << " at " << point.x << ", " << point.y;
        for (const Vect2 point : test.unseen)
            EXPECT_FALSE(level.Sees(point)) << test.cone << " at " << point.x << ", " << point.y;
    }
}

TEST(Sight, ConeTurnsWithTheGuard)
{
    SightLevel level(kArc);
    level.Item("guard").GetPhysics()->SetFacingRight(false);
    EXPECT_TRUE(level.Sees({-200, 50}));
    EXPECT_FALSE(level.Sees({200, 50}));
    EXPECT_NEAR(level.Senses().cones[0].MakeRenderCone().direction.x, -1.0f, 1e-5f);
}

TEST(Sight, DarknessHidesFromAllButNightVisionAndTripLines)
{
    const std::pair<std::string, bool> cases[] = {
        {kArc, false}, {kArc + std::string("nightvision = true"), true}, {"", true}};
    for (const auto& [cone, seen] : cases)
    {
        SightLevel level(cone);
        level.Simulation().GetLightManager()->SetGlobalLuminance(0.0f);
        EXPECT_EQ(level.Sees({200, 0}), seen) << cone;
    }
}

TEST(Sight, StaticLightAndPeripheralConesCountOnlyOnRequest)
{
    SightLevel level(kArc + std::string("peripheral = true"), "static_light{ rect = { 100, -100, 200, 300 } }");
    level.Simulation().GetLightManager()->SetGlobalLuminance(0.0f);
    level.Simulation().GetLightManager()->SetStaticLuminance(1.0f);
    EXPECT_TRUE(level.Sees({200, 0}));
    EXPECT_FALSE(level.Sees({200, 0}, false, true));
    EXPECT_FALSE(level.Sees({200, 0}, true, false));
}

TEST(Sight, WallsBlockEveryShapeButNotProximity)
{
    for (const char* cone :
         {kArc, "rotation = 0, angle = 1, base = 50", "", "rotation = 0, angle = 1, offset = {150, 0}"})
    {
        SightLevel level(cone, "solid{ rect = { 100, -200, 20, 400 } }");
        EXPECT_FALSE(level.Sees({200, 0})) << cone;
        level.Senses().proximityRadius = 200.0f;
        EXPECT_TRUE(level.Sees({200, 0})) << cone;
        EXPECT_FALSE(level.Sees({201, 0})) << cone;
    }
}

TEST(Sight, OneWayEdgesBlockAsTheConeSays)
{
    const std::pair<std::string, bool> cases[] = {{"ignore", true}, {"block", false}};
    for (const auto& [mode, seen] : cases)
    {
        SightLevel level(kArc + ("oneways = '" + mode + "'"), "edges{ { 100, -200 }, { 100, 200 }, passable = true }");
        EXPECT_EQ(level.Sees({200, 0}), seen) << mode;
    }
    EXPECT_TRUE(SightLevel(kArc + std::string("oneways = false")).Senses().cones.empty());
}

TEST(Sight, TripLineCatchesWhatFlewThroughItBetweenLooks)
{
    SightLevel level("", R"(item{ type = "crate", at = { 300, 2500 } })");
    Sim::cGameItem& crate = level.Item("crate");
    level.StepUntil([&] { return crate.GetPosition().y < 0.0f; });
    ASSERT_LT(crate.GetPosition().y, -10.0f);
    EXPECT_TRUE(AI::CanSee(level.Senses(), crate, false, false));
    level.Step();
    EXPECT_FALSE(AI::CanSee(level.Senses(), crate, false, false));
}

TEST(Sight, MotionConeReportsComingAndGoingButSeesOnlyMovement)
{
    SightLevel level(kArc + std::string("detectmovement = true"));
    EXPECT_FALSE(level.Sees({200, 0}));
    level.Item("hero").GoToState("run"_hash);
    EXPECT_TRUE(level.Sees({210, 0}));
    EXPECT_EQ(level.CountEvents("hero", "onmotionstart"_hash), 1);

    EXPECT_FALSE(level.Sees({210, 300}));
    EXPECT_EQ(level.CountEvents("hero", "onmotionend"_hash), 1);
    EXPECT_TRUE(level.Sees({210, 0}));
    level.Senses().RemoveAllCones();
    EXPECT_EQ(level.CountEvents("hero", "onmotionend"_hash), 2);
}

} // namespace
