#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "sim/stategraph/nodes/NodeRegistries.h"
#include "util/Log.h"
#include "util/LuaObject.h"
#include "util/Math.h"

#include <cmath>
#include <string>

namespace Sim
{
namespace
{

/// Asks the subject's controls, and is false where there are none.
class InputNode : public ParseNode<bool>
{
public:
    bool Evaluate(const Context& context) const final
    {
        const cCharacterControlValues* controls = context.subject ? context.subject->GetControls() : nullptr;
        return controls && Check(*controls);
    }

private:
    virtual bool Check(const cCharacterControlValues& controls) const = 0;
};

float NonNegativeAngle(float angle)
{
    return angle < 0.0f ? angle + Math::kTwoPi : angle;
}

float ReduceAngle(float angle)
{
    return NonNegativeAngle(std::fmod(angle, Math::kTwoPi));
}

/// A range of stick levels, and the half-open arc counter-clockwise from one angle to another.
class CheckStick_ParseNode final : public InputNode
{
public:
    static constexpr sKeyDecl kKeys[] = {{"stick", KeyKind::Number},   {"lowmag", KeyKind::Number},
                                         {"highmag", KeyKind::Number}, {"angle1", KeyKind::Number},
                                         {"angle2", KeyKind::Number},  {"ignoreangle", KeyKind::Flag},
                                         {"ignoremag", KeyKind::Flag}};

    bool LoadFromLua(const LuaObject& table) override
    {
        if (table.GetOr("stick", Stick::Left) == Stick::Right)
            stick = Stick::Right;
        ReadLevel(table, "lowmag", lowLevel);
        ReadLevel(table, "highmag", highLevel);
        table.Get("ignoreangle", ignoreAngle);
        table.Get("ignoremag", ignoreLevel);

        arcStart = ReduceAngle(table.GetOr("angle1", 0.0f));
        // A full turn is not reduced: it would become 0 and close the arc.
        const float arcEnd = table.GetOr("angle2", Math::kTwoPi);
        arcWidth = NonNegativeAngle((arcEnd == Math::kTwoPi ? arcEnd : ReduceAngle(arcEnd)) - arcStart);
        return true;
    }

private:
    static void ReadLevel(const LuaObject& table, const char* key, std::int32_t& level)
    {
        constexpr std::int32_t kHighestNamedLevel = 2;
        if (const std::int32_t given = table.GetOr(key, level); given >= 0 && given <= kHighestNamedLevel)
            level = given;
    }

    bool Check(const cCharacterControlValues& controls) const override
    {
        const sStickValue value = controls.GetStick(stick);
        if (!ignoreLevel && (value.level < lowLevel || value.level > highLevel))
            return false;
        // An angle a hair below 0 rounds up to a full turn, which the full circle must still hold.
        return ignoreAngle || arcWidth == Math::kTwoPi ||
               NonNegativeAngle(NonNegativeAngle(value.angle) - arcStart) < arcWidth;
    }

    Stick stick = Stick::Left;
    std::int32_t lowLevel = 1;
    std::int32_t highLevel = 3;
    float arcStart = 0.0f;
    float arcWidth = 0.0f;
    bool ignoreAngle = false;
    bool ignoreLevel = false;
};

class CharacterControl_ParseNode final : public InputNode
{
public:
    static constexpr sKeyDecl kKeys[] = {{"controlval", KeyKind::Number},
                                         {"checktype", KeyKind::Number},
                                         {"thresh", KeyKind::Number},
                                         {"lessthan", KeyKind::Flag}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("controlval", control);
        table.Get("checktype", test);
        table.Get("thresh", threshold);
        table.Get("lessthan", lessThan);
        // Left out, the check is one that never holds, as the log says; only a number given out of range is a
        // designer's mistake.
        if (test > Test::Never)
            LogInfo(LogChannel::Game, "Invalid control check value: %d", int(test));
        if (test > Test::Never && table.Has("checktype"))
            cLoadComplaints::NoteMisread(table, "checktype",
                                         "a number from 0 to " + std::to_string(std::uint32_t(Test::Never)));
        return true;
    }

private:
    enum class Test : std::uint32_t
    {
        Down = 0,
        Up = 1,
        Pressed = 2,
        Released = 3,
        HeldTime = 4,
        UpTime = 5,
        PressRate = 6,
        DownThroughout = 7,
        Never = 8,
        Invalid = 9,
    };

    bool Check(const cCharacterControlValues& controls) const override
    {
        switch (test)
        {
        case Test::Down:
            return controls.GetButton(control);
        case Test::Up:
            return !controls.GetButton(control);
        case Test::Pressed:
            return controls.WasPressed(control);
        case Test::Released:
            return controls.WasReleased(control);
        case Test::HeldTime:
            return PassesThreshold(controls.GetHeldTime(control));
        case Test::UpTime:
            return PassesThreshold(controls.GetUpTime(control));
        case Test::PressRate:
            return PassesThreshold(controls.GetPressRate(control));
        case Test::DownThroughout:
            return controls.GetButton(control) && !controls.WasReleased(control);
        default:
            return false;
        }
    }

    bool PassesThreshold(float value) const { return lessThan ? value < threshold : value > threshold; }

    Control control = Control::None;
    Test test = Test::Invalid;
    float threshold = 0.0f;
    bool lessThan = false;
};

class CheckStickGesture_ParseNode final : public InputNode
{
public:
    static constexpr sKeyDecl kKeys[] = {{"checktype", KeyKind::Number}};

    bool LoadFromLua(const LuaObject& table) override
    {
        table.Get("checktype", test);
        return true;
    }

private:
    enum class Test : std::uint32_t
    {
        Failed = 0,
        Succeeded = 1,
        NotStarted = 2,
        Never = 3,
    };

    bool Check(const cCharacterControlValues& controls) const override
    {
        using State = StickInputGesture::State;
        const State state = controls.GetGesture() ? controls.GetGesture()->GetState() : State::None;
        return (test == Test::Failed && state == State::Failed) ||
               (test == Test::Succeeded && state == State::Succeeded) ||
               (test == Test::NotStarted && state == State::None);
    }

    Test test = Test::Never;
};

} // namespace

void RegisterInputNodes(cNodeRegistries& nodes)
{
    nodes.Add<CheckStick_ParseNode>("checkstick");
    nodes.Add<CharacterControl_ParseNode>("checkcontrol");
    nodes.Add<CheckStickGesture_ParseNode>("checkgesture");
}

} // namespace Sim
