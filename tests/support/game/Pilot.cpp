#include "support/game/Pilot.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraph.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/TestLevel.h"
#include "util/Math.h"
#include "util/StringUtil.h"

#include <stdexcept>
#include <utility>

Pilot::Pilot(Sim::cSimulation& simulation, StepFunction step) : simulation(simulation), step(std::move(step)) {}

Pilot::Pilot(TestLevel& level)
    : Pilot(level.Simulation(), [&level](const Input::sControllerState& record) {
          level.Controller() = record;
          level.Step();
      })
{
}

Pilot& Pilot::Tap(Control control, int ticks)
{
    const std::uint32_t before = std::exchange(held, held | Bit(control));
    Wait(ticks);
    held = before;
    return *this;
}

Pilot& Pilot::Wait(int ticks)
{
    for (const int end = tick + ticks; tick < end; ++tick)
        step(MakeRecord());
    return *this;
}

Pilot& Pilot::Until(const std::function<bool()>& done, int maxTicks)
{
    const std::string start = Describe();
    for (int waited = 0; !done(); ++waited)
    {
        if (waited == maxTicks)
            throw std::runtime_error("a wait that began " + start + " gave up " + Describe());
        Wait(1);
    }
    return *this;
}

Pilot& Pilot::UntilX(float x, int maxTicks)
{
    const bool before = Position().x < x;
    return Until([&] { return (Position().x < x) != before; }, maxTicks);
}

Pilot& Pilot::UntilY(float y, int maxTicks)
{
    const bool below = Position().y < y;
    return Until([&] { return (Position().y < y) != below; }, maxTicks);
}

Pilot& Pilot::UntilState(cHashedString state, int maxTicks)
{
    return Until([&] { return State() == state; }, maxTicks);
}

Pilot& Pilot::UntilOnGround(int maxTicks)
{
    return Until([&] { return Player().GetPhysics()->GetContactKind() == Sim::ContactKind::Ground; }, maxTicks);
}

Pilot& Pilot::WalkTo(float x)
{
    return Hold(Position().x < x ? Control::Right : Control::Left).UntilX(x).Release().Wait(1);
}

Sim::cGameItem& Pilot::Player() const
{
    return *simulation.GetPlayerItem();
}

Vect2 Pilot::Position() const
{
    return Player().GetPosition();
}

cHashedString Pilot::State() const
{
    return Player().GetStateGraph()->GetCurrentState();
}

std::string Pilot::Describe() const
{
    return Util::Format("at (%.0f, %.0f) in \"%s\" on tick %d", Position().x, Position().y,
                        StateNameOf(Player()).c_str(), tick);
}

Input::sControllerState Pilot::MakeRecord() const
{
    constexpr int kFullDeflection = 3;

    Input::sControllerState record = extras;
    record.buttons |= static_cast<std::uint16_t>(held);
    const Vect2 stick{float(IsHeld(Control::Right) - IsHeld(Control::Left)),
                      float(IsHeld(Control::Up) - IsHeld(Control::Down))};
    if (stick != Vect2())
    {
        record.axes[Input::kLeftX] = stick.x;
        record.axes[Input::kLeftY] = stick.y;
        record.leftLevel = kFullDeflection;
        record.leftAngle = stick.Angle() + (stick.y < 0.0f ? Math::kTwoPi : 0.0f);
    }
    return record;
}

std::string StateNameOf(const Sim::cGameItem& item)
{
    const StateGraph::cStateGraphInstanceState& graph = *item.GetStateGraph();
    const StateGraph::cState* state = graph.FindState(graph.GetCurrentState());
    return state ? state->name : "";
}
