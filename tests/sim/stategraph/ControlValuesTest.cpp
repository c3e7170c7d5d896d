#include "sim/stategraph/CharacterControlValues.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/Printers.h"
#include "support/sim/ScriptedLevel.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;
using Input::GameControl;

class Controls : public testing::Test
{
protected:
    cCharacterControlValues& Values() { return *level.Player().GetControls(); }

    bool Check(const char* kind, const std::string& keys)
    {
        return level.Holds(Util::Format("{ type = '%s', %s }", kind, keys.c_str()), "player");
    }

    /// The check types of the jump control that hold, as digits.
    std::string JumpChecks()
    {
        std::string holding;
        for (int type = 0; type <= 8; ++type)
            if (Check("checkcontrol", Util::Format("controlval = 12, checktype = %d, thresh = 0.1", type)))
                holding += std::to_string(type);
        return holding;
    }

    NameList Rotate(std::initializer_list<float> angles, bool clockwise = false, Stick stick = Stick::Left)
    {
        Values().SetGesture(std::make_unique<RotateStickGesture>(0.0f, clockwise ? -1.5f : 1.5f, 0.2f, clockwise),
                            stick);
        level.ClearEvents();
        for (const float angle : angles)
        {
            level.SetStick(angle, 2);
            level.Step();
        }
        return level.Events("player");
    }

    ScriptedLevel level{R"(
        state_graph{ name = "hero", States = { { name = "idle" }, { name = "ready", on_enter = { note("entered") },
            transitions = { go("ready", { type = "checkcontrol", controlval = 12, checktype = 2 }) } } } }
        item_type{ name = "hero", type = "player", playercontroller = {}, physics = { radius = 16 } }
        floor{ y = 0 }  player{ type = "hero", at = { 0, 16 } })"};

    void SetUp() override { level.Step(10); }
};

TEST_F(Controls, HeldButtonFiresItsTransitionOnce)
{
    level.Player().GoToState("ready"_hash);
    level.TakeNotes();
    level.Controller().Press(GameControl::Jump);
    level.Step(20);
    EXPECT_EQ(level.TakeNotes(), "entered");
}

TEST_F(Controls, ChecksFollowAPressAndItsRelease)
{
    EXPECT_EQ(JumpChecks(), "15");
    level.Controller().Press(GameControl::Jump);
    level.Step();
    EXPECT_EQ(JumpChecks(), "027");
    EXPECT_TRUE(Values().IsJustPressed(Control::Jump));
    level.Step(9);
    EXPECT_EQ(JumpChecks(), "0247");
    EXPECT_FALSE(Values().IsJustPressed(Control::Jump));

    level.Controller().buttons = 0;
    level.Step();
    EXPECT_EQ(JumpChecks(), "123");
    level.Controller().Press(GameControl::Jump);
    level.Step();
    EXPECT_EQ(JumpChecks(), "0236");

    level.Player().SetControlsDisabled(true);
    level.Step();
    EXPECT_EQ(JumpChecks(), "1");
    EXPECT_TRUE(Check("checkcontrol", "checktype = 4, thresh = 1, lessthan = true"));
    EXPECT_FALSE(Check("checkcontrol", "controlval = 12"));
    EXPECT_EQ(level.Log().Count("Invalid control check value: 9"), 1);
}

TEST_F(Controls, PressRateCoversTheLastSecond)
{
    for (int tap = 0; tap < 3; ++tap)
    {
        level.Tap(GameControl::Jump);
        level.Step(9);
    }
    EXPECT_FLOAT_EQ(Values().GetPressRate(Control::Jump), 6.0f);
    level.Step(40);
    EXPECT_FLOAT_EQ(Values().GetPressRate(Control::Jump), 6.0f);
    level.Step();
    EXPECT_EQ(Values().GetPressRate(Control::Jump), 0.0f);
}

TEST_F(Controls, StickCheckTakesLevelsAndAnArc)
{
    const struct
    {
        const char* keys;
        sStickValue stick;
        bool passes;
    } cases[] = {
        {"", {1, 0.0f}, true},
        {"", {1, 3.0f}, true},
        {"", {1, -3.0f}, true},
        {"", {3, -1e-9f}, true},
        {"", {0, 0.0f}, false},
        {"stick = 1", {1, 0.0f}, false},
        {"ignoremag = true", {0, 0.0f}, true},
        {"lowmag = 2, highmag = 2", {3, 0.0f}, false},
        {"lowmag = 3", {1, 0.0f}, true},
        {"angle1 = 5.5, angle2 = 0.5", {1, 6.0f}, true},
        {"angle1 = -1, angle2 = 0.5", {1, 0.2f}, true},
        {"angle1 = 5.5, angle2 = 0.5", {1, 1.0f}, false},
        {"angle1 = 1, angle2 = 1", {1, 1.0f}, false},
        {"angle1 = 1, angle2 = 1, ignoreangle = true", {1, 1.0f}, true},
    };
    for (const auto& [keys, stick, passes] : cases)
    {
        Values().SetStick(Stick::Left, stick);
        EXPECT_EQ(Check("checkstick", keys), passes) << keys << " at " << stick.level << ", " << stick.angle;
    }
}

TEST_F(Controls, RotationSucceedsUnlessItTurnsBack)
{
    EXPECT_TRUE(Check("checkgesture", "checktype = 2"));
    EXPECT_EQ(Rotate({1.0f, 0.1f, 0.8f, 0.8f, 1.6f, 0.0f}), Names(0x777C7638u, 0xB88E3E78u));
    EXPECT_TRUE(Check("checkgesture", "checktype = 1"));
    EXPECT_EQ(Rotate({0.1f, 0.8f, 0.7f}), Names(0x777C7638u, 0x5D4BFD26u));
    EXPECT_TRUE(Check("checkgesture", "checktype = 0"));
    EXPECT_FALSE(Check("checkgesture", ""));
    EXPECT_EQ(Rotate({0.1f, 5.5f, 4.6f}, true), Names("gesturestarted", "gesturesucceeded"));
    EXPECT_EQ(Rotate({0.1f, 0.8f, 1.6f}, false, Stick::None), Names());
}

} // namespace
