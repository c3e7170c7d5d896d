#include "sim/physics/PhysicsLevel.h"
#include "util/StringUtil.h"

#include <cmath>

namespace
{

TEST(Falling, AFastBodyLandsOnOneEdgeOnce)
{
    PhysicsLevel level("floor{ y = 0 }  ball{ at = { 0, 5000 } }");
    level.Step(30);
    EXPECT_NEAR(level.Body().velocity.y, -1883.52f, 0.01f);
    EXPECT_NEAR(5000.0f - level.Body().position.y, 486.58f, 0.01f);
    level.Step(90);
    EXPECT_NEAR(level.Body().velocity.y, -2888.06f, 0.01f);

    EXPECT_EQ(120 + level.StepUntilEvent("ball", "onland"_hash), 127);
    level.Step(60);
    EXPECT_POINT_NEAR(level.Body().position, 0, 15.99, 0.001f);
    EXPECT_TRUE(level.Body().IsStationary());
    EXPECT_EQ(level.Events("ball"), Names("onfall", "onland"));
    EXPECT_NEAR(level.Value("lasthitgroundspeed").AsFloat(), 2888.06f, 0.01f);
    EXPECT_NEAR(level.Value("lasthitgroundfalldistance").AsFloat(), 5000.0f, 48.0f);
}

TEST(Falling, OneWayEdgesAndVentsHoldABodyUnlessItsStateIgnoresThem)
{
    const struct
    {
        const char* edgeTags;
        const char* state;
        bool held;
    } cases[] = {{"", "''", true},
                 {"", "'ignoreonewayplatforms'", false},
                 {"", "DROP_THROUGH", false},
                 {"vent_door", "'ignoreonewayplatforms'", true},
                 {"vent_door", "'ignoreventplatforms'", false}};
    for (const auto& [edgeTags, state, held] : cases)
    {
        PhysicsLevel level(Util::Format("platform{ from = { -100, 0 }, to = { 100, 0 }, tags = '%s' }"
                                        "ball{ at = { 0, 500 }, state = %s }",
                                        edgeTags, state));
        level.Step(60);
        EXPECT_EQ(level.Body().supported, held) << edgeTags << state;
    }
}

TEST(Falling, AJumpPassesUpThroughAPlatformAndRequestsAddUp)
{
    PhysicsLevel level("floor{ y = 0 }  platform{ from = { -100, 100 }, to = { 100, 100 } }  ball{ at = { 0, 16 } }");
    level.Step();
    level.Body().AddMove({0, 700});
    level.Body().AddMove({0, 500});
    level.Step();
    EXPECT_EQ(level.Body().velocity, (Vect2{0, 1200}));
    level.Step(60);
    EXPECT_NEAR(level.Body().position.y, 116.0f, 0.05f);
    EXPECT_TRUE(level.Value("ononewayplatform").AsBool());
    EXPECT_EQ(level.Events("ball"), Names("onland", "onfall", "onland"));
}

TEST(Falling, LeavingTheLevelKillsOnceAndItsSidesHold)
{
    PhysicsLevel level("ball{ at = { 3990, -3900 } }");
    level.Body().velocity = {900, 0};
    level.Step(60);
    EXPECT_EQ(level.Body().position.x, 3990.0f);
    EXPECT_EQ(level.CountEvents("ball", "falloutofbounds"_hash), 1);
    EXPECT_EQ(level.CountSimEvents("ondeath"_hash), 1);
    EXPECT_FALSE(level.Value("inbounds").AsBool());
}

TEST(Contacts, TheSlopeDecidesBetweenGroundWallAndCeiling)
{
    const struct
    {
        int degrees;
        const char* edgeTags;
        const char* state;
        const char* event;
    } cases[] = {{59, "", "''", "onland"},
                 {61, "", "''", "onattachtowall"},
                 {61, "noclimb", "''", "onfall"},
                 {111, "", "''", "onfall"},
                 {111, "climbable", "CLING_TO_ANY_SLOPE", "onattachtoceiling"}};
    for (const auto& [degrees, edgeTags, state, event] : cases)
    {
        PhysicsLevel level(Util::Format(R"(
            local x, y = math.cos(math.rad(%d)), math.sin(math.rad(%d))
            edges{ { -100 * x, -100 * y }, { 100 * x, 100 * y }, tags = "%s" }
            ball{ at = { -15.99 * y, 15.99 * x }, physics = { gravitymultiplier = 0 }, state = %s })",
                                        degrees, degrees, edgeTags, state));
        level.Step(5);
        EXPECT_EQ(level.Events("ball"), Names(event)) << degrees << edgeTags;
    }
}

TEST(Contacts, ABodyBouncesOffAWallThatItCannotClimb)
{
    PhysicsLevel level(R"(wall{ x = 100, faces = "left", from = -500, tags = "noclimb" }
                          ball{ at = { 0, 0 }, physics = { gravitymultiplier = 0 } })");
    level.Body().velocity = {600, 100};
    level.Step(30);
    EXPECT_EQ(level.Events("ball"), Names("onfall", "bouncewall"));
    EXPECT_POINT_NEAR(level.Body().velocity, -60, 100, 0.001f);
}

TEST(Contacts, ABodyOnAWallMeasuresItAndClimbsOverTheTop)
{
    PhysicsLevel level(
        R"(solid{ rect = { 100, -100, 400, 300 } }  ball{ at = { 0, 0 }, physics = { gravitymultiplier = 0 } })");
    level.Body().velocity = {600, 0};
    level.StepUntilEvent("ball", "onattachtowall"_hash);
    EXPECT_NEAR(level.Component().GetWallRunDistanceA(), 200.0f, 0.01f);
    EXPECT_NEAR(level.Component().GetWallRunDistanceB(), 100.0f, 0.01f);

    level.Body().groundSpeed = 420;
    level.Step(50);
    EXPECT_POINT_NEAR(level.Body().position, 250, 215.98, 0.1f);
    EXPECT_EQ(level.Events("ball"), Names("onfall", "onattachtowall", "onland"));
}

TEST(Contacts, ACeilingThatPressesABodyOntoItsGroundCrushesItOnce)
{
    PhysicsLevel level("floor{ y = 0 }  ceiling{ y = 28 }  ball{ at = { 0, 16 } }");
    level.Step(10);
    EXPECT_EQ(level.Events("ball"), Names("onland", "oncrushed"));
}

constexpr const char* kShortFloor = "edges{ { 0, 0 }, { 100, 0 }, { 200, 0 } }";

TEST(Walking, CarriesOnAcrossEdgesAndOffTheEnd)
{
    PhysicsLevel level(std::string(kShortFloor) + "ball{ at = { 55, 16 } }");
    level.Step();
    level.Body().groundSpeed = 600;
    level.Step(10);
    EXPECT_POINT_NEAR(level.Body().position, 155, 15.984, 0.001f);
    EXPECT_EQ(10 + level.StepUntilEvent("ball", "onfall"_hash), 15);
    EXPECT_EQ(level.Body().velocity.x, 600.0f);
}

TEST(Walking, AWatchedLedgeStopsTheBodyShortOfIt)
{
    PhysicsLevel level(std::string(kShortFloor) +
                       "ball{ at = { 55, 16 }, state = STOP_AT_LEDGE, physics = { ledgewatchdistance = 10 } }");
    level.Step();
    level.Body().groundSpeed = 600;
    level.Step(30);
    EXPECT_NEAR(level.Body().position.x, 185.0f, 0.001f);
    EXPECT_EQ(level.Events("ball"), Names("onland", "onreachledge"));

    level.Component().SetFacingRight(false);
    level.Body().groundSpeed = 600;
    level.Step(2);
    EXPECT_NEAR(level.Body().position.x, 165.0f, 0.001f);
    EXPECT_EQ(level.CountEvents("ball", "onleaveledge"_hash), 1);
}

TEST(Walking, FrictionRunsTheSpeedDownToNothing)
{
    PhysicsLevel level("floor{ y = 0 }  ball{ at = { 0, 16 }, physics = { groundfriction = 5 } }");
    level.Body().groundSpeed = 600;
    level.Step();
    EXPECT_FLOAT_EQ(level.Body().groundSpeed, 550.0f);
    level.Step(80);
    EXPECT_EQ(level.Body().groundSpeed, 0.0f);
}

TEST(Walking, StairsAreTakenOnlyWhenAskedFor)
{
    const struct
    {
        float stairsTop;
        bool up;
        bool down;
        float heightSign;
    } cases[] = {{300, false, false, 0}, {300, true, false, 1}, {-300, false, false, 0}, {-300, false, true, -1}};
    for (const auto& [stairsTop, up, down, heightSign] : cases)
    {
        PhysicsLevel level(Util::Format(R"(
            edges{ { -500, 0 }, { 100, 0 } }  platform{ from = { 100, 0 }, to = { 900, 0 } }
            platform{ from = { 100, 0 }, to = { 500, %f } }  ball{ at = { 0, 16 } })",
                                        stairsTop));
        level.Component().SetStairsUp(up);
        level.Component().SetStairsDown(down);
        level.Step();
        level.Body().groundSpeed = 300;
        level.Step(60);
        EXPECT_NEAR(level.Component().GetGroundContactPoint().y, heightSign * 120.0f, 20.0f) << stairsTop << up << down;
        EXPECT_EQ(level.Value("standingonstairs").AsBool(), up || down);
        EXPECT_EQ(level.Events("ball"), Names("onland"));
    }
}

TEST(Stepping, SurvivesNumbersThatMakeNoSense)
{
    PhysicsLevel level(R"(solid{ rect = { 0, -100, 100, 100 } }
                          ball{ at = { 50, 16 }, physics = { mass = 0 }, state = CLING_TO_ANY_SLOPE .. " sticktoground" })");
    level.Component().AddVelocity({500, 0});
    level.Step(2);
    EXPECT_NEAR(level.Body().position.x, 50.0f, 0.001f) << "a massless body ignores forces";

    for (const float wild : {1e30f, INFINITY, NAN})
    {
        level.Item("ball").PlaceInState({50, 16}, {});
        level.Body().groundSpeed = wild;
        level.Step(2);
        level.Item("ball").PlaceInState({wild, wild}, {});
        level.Step(2);
        level.Value("timetolanding");
    }
    EXPECT_GT(level.Log().Count("DUDE ball("), 0);
}

} // namespace
