#include "sim/combat/TargetingComponent.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/movement/MovementFixture.h"
#include "sim/output/CameraEvents.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "util/Math.h"

using namespace Sim;
using Input::GameControl;
using Input::PointerFlag;

namespace
{

/// The player stands at (0, 16) with its aim base 40 higher. One pixel is one unit.
struct ControlSet : testing::Test
{
    ControlSet() { level.Step(3); }

    cCharacterControlValues& Controls() const { return *level.Player().GetControls(); }

    std::string Held() const
    {
        std::string names;
        for (std::uint32_t index = 0; index < kControlCount; ++index)
            if (Controls().GetButton(Control{index}))
                names += Controls().GetControlName(Control{index}) + std::string(",");
        return names;
    }

    /// The pointer, from the aim base.
    void Point(Vect2 offset, std::initializer_list<PointerFlag> flags)
    {
        level.Simulation().SetViewRect({{-640, 56 - 360}, {1280, 720}});
        level.Controller().SetPointer(int(640 + offset.x), int(360 - offset.y));
        level.Controller().pointerFlags = 0;
        for (const PointerFlag flag : flags)
            level.Controller().SetFlag(flag);
        level.Step();
    }

    void Leap(cHashedString state, Vect2 velocity)
    {
        level.Player().PlaceInState({0, 2000}, state);
        level.Player().GetPhysics()->SetFacingRight(true);
        BodyOf(level.Player()).velocity = velocity;
    }

    TestLevel level{kMovementLua + R"(
        state_graph{ name = "hero", States = {
            state("idle"), state("steer", "aircontrol canfastfall"), state("drift", KEEP_FACING), state("flip", "airflip"),
            state("kill", "stealthkill"), state("crank", DRAG_TO_USE), state("look", "farsight_ctrl") } }
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, fogofwar = {},
            combat = { health = 1, aimbasepos = { 0, 40 } }, targeting = {},
            inventory = { maxenergy = 100, consumables = { { name = "dart", maxcount = 3, canbeselected = true, autoselect = true } } },
            playercontroller = { aircontrolspeed = 300, fastfallspeed = 500, farsight_panradius = 100,
                                 farsight_panspeed = 600, farsight_pansnapspeed = 6000 } }
        floor{ y = 0 }  player{ type = "hero", at = { 0, 16 } })"};
};

} // namespace

TEST_F(ControlSet, StickZonesFollowTheFacing)
{
    level.Player().GetPhysics()->SetFacingRight(false);
    const std::tuple<float, int, const char*> cases[] = {{0.0f, 3, "BACK,ST_R,"},
                                                         {3.2f, 3, "FRWD,ST_L,"},
                                                         {4.7f, 2, "DOWN,ST_D,"},
                                                         {2.0f, 1, ""},
                                                         {2.0f, 2, "UP  ,ST_U,"}};
    for (const auto& [angle, deflection, held] : cases)
    {
        level.SetStick(angle, deflection);
        level.Step();
        EXPECT_EQ(Held(), held) << angle;
    }
    EXPECT_NEAR(Controls().GetStick(Stick::Left).angle, 1.1416f, 1e-4f);
    EXPECT_TRUE(level.Player().GetPhysics()->WantsStairsUp());
}

TEST_F(ControlSet, DiagonalIsUpOnTheGroundAndAlsoForwardOnceJumping)
{
    level.SetStick(Math::Radians(45.0f));
    level.Step();
    EXPECT_EQ(Held(), "UP  ,ST_R,");
    level.Tap(GameControl::Jump);
    EXPECT_EQ(Held(), "FRWD,UP  ,JUMP,ST_R,");
}

TEST_F(ControlSet, ButtonsComeOnlyFromTheItemsOwnController)
{
    level.Controller().buttons = 0x0488;
    level.Step();
    EXPECT_EQ(Held(), "ITM1,USE ,HOOK,");
    level.Player().SetControllerId(kAIController);
    level.Step();
    EXPECT_EQ(Held(), "");
}

TEST_F(ControlSet, AttackClicksPointTheStick)
{
    const std::tuple<Vect2, const char*, float, int> cases[] = {
        {{100, 100}, "UP  ,ATTK,ST_U,", 50, 3},
        {{-100, 0}, "BACK,ST_L,", 180, 3},
        {{100, 20}, "ATTK,", 0, 0},
        {{-30, 30}, "ATTK,", 0, 0},
        {{-5, 200}, "UP  ,ATTK,ST_U,", 90, 3},
        {{300, -200}, "DOWN,ATTK,ST_D,", -50, 3},
        {{400, 100}, "ATTK,", 0, 0},
        {{-400, 300}, "BACK,ST_L,", 180, 3},
    };
    for (const auto& [offset, held, degrees, deflection] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(offset));
        Point(offset, {});
        Point(offset, {PointerFlag::ButtonA});
        EXPECT_EQ(Held(), held);
        EXPECT_NEAR(Math::Degrees(Controls().GetStick(Stick::Left).angle), degrees, 0.01f);
        EXPECT_EQ(Controls().GetStick(Stick::Left).level, deflection);
    }
}

TEST_F(ControlSet, ThrowClickBehindWaitsForTheTurn)
{
    Point({-200, 0}, {PointerFlag::ButtonA, PointerFlag::ModifierA});
    EXPECT_EQ(Held(), "BACK,ST_L,");
    level.Player().GetPhysics()->SetFacingRight(false);
    level.Step();
    EXPECT_EQ(Held(), "THRW,");
    EXPECT_TRUE(Controls().IsJustPressed(Control::Throw));
}

TEST_F(ControlSet, PointerButtonKeepsItsMeaningWhileHeld)
{
    Point({}, {PointerFlag::ButtonB});
    EXPECT_EQ(Held(), "HOOK,");
    Point({}, {PointerFlag::ButtonA});
    level.Controller().Press(GameControl::Sneak);
    level.Step(2);
    ASSERT_TRUE(level.Player().GetTargeting()->IsAiming());
    EXPECT_EQ(Held(), "ATTK,SNEK,");
    Point({}, {});
    Point({}, {PointerFlag::ButtonA});
    EXPECT_EQ(Held(), "THRW,SNEK,");
}

TEST_F(ControlSet, DragsCountOnceLongEnough)
{
    for (const auto& [state, button, held] : {std::tuple{"kill"_hash, PointerFlag::ButtonA, "UP  ,ATTK,ST_U,"},
                                              std::tuple{"crank"_hash, PointerFlag::ButtonB, "UP  ,USE ,ST_U,"}})
    {
        level.Player().GoToState(state);
        Point({}, {});
        // Down a little and then up: the stroke is measured from the turn.
        for (const float y : {0.0f, -40.0f, -30.0f, 20.0f})
        {
            Point({0, y}, {button});
            EXPECT_EQ(Held(), "") << y;
        }
        Point({0, 30}, {button});
        EXPECT_EQ(Held(), held);
    }
}

TEST_F(ControlSet, AirControlDependsOnTheState)
{
    const std::tuple<cHashedString, float, bool> cases[] = {
        {"idle"_hash, 50, true}, {"steer"_hash, -300, false}, {"drift"_hash, -300, true}, {"flip"_hash, 50, false}};
    level.SetStick(Math::kPi);
    for (const auto& [state, speed, facesRight] : cases)
    {
        Leap(state, {50, 0});
        level.Step(2);
        EXPECT_EQ(BodyOf(level.Player()).velocity.x, speed);
        EXPECT_EQ(level.Player().IsFacingRight(), facesRight);
    }

    Leap("steer"_hash, {0, 200});
    level.SetStick(Math::Radians(270.0f));
    level.Step();
    EXPECT_EQ(BodyOf(level.Player()).velocity.y, -500.0f);
}

TEST_F(ControlSet, FarsightPansOutAndSnapsBack)
{
    const Vect2& pan = level.Player().GetFogOfWar()->viewOffset;
    level.Player().GoToState("look"_hash);
    level.Controller().axes = {0.2f, 0.5f, 0.25f, -1.0f};
    level.Step(3);
    EXPECT_NEAR(pan.y, -30.0f, 0.01f);
    EXPECT_EQ(level.External().Events<cSetPanOverrideEvent>().back()->input, (Vect2{0, -1}));
    level.Step(30);
    EXPECT_EQ(pan, (Vect2{0, -100}));
    level.Controller().axes = {};
    level.Step();
    EXPECT_NEAR(pan.y, 0.0f, 0.01f);
}
