#pragma once

#include "input/ControllerState.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <functional>
#include <string>

namespace Sim
{
class cGameItem;
class cSimulation;
} // namespace Sim

class TestLevel;

/// Plays the game as a person at the keys would, through controller records alone:
///
///     pilot.Hold(Right).UntilX(900).Tap(Jump).UntilState("land").Release();
///
/// A wait that does not end in time throws a std::runtime_error that says where the player is and what he is doing.
class Pilot
{
public:
    using Control = Input::GameControl;
    using StepFunction = std::function<void(const Input::sControllerState&)>;

    static constexpr int kPatience = 900;

    /// `step` runs one tick of the simulation with the given record.
    Pilot(Sim::cSimulation& simulation, StepFunction step);
    explicit Pilot(TestLevel& level);

    /// Holds these controls, and only these, from now on. Up, Down, Left and Right deflect the stick.
    template <class... Controls>
    Pilot& Hold(Controls... controls)
    {
        held = (0u | ... | Bit(controls));
        return *this;
    }
    Pilot& Release() { return Hold(); }
    /// Presses the control as well, for some ticks. A full jump takes 20.
    Pilot& Tap(Control control, int ticks = 1);
    /// The rest of the record, such as the pointer.
    Input::sControllerState& Extras() { return extras; }

    Pilot& Wait(int ticks);
    Pilot& Until(const std::function<bool()>& done, int maxTicks = kPatience);
    /// Until the player passes the coordinate, from whichever side he is on.
    Pilot& UntilX(float x, int maxTicks = kPatience);
    Pilot& UntilY(float y, int maxTicks = kPatience);
    Pilot& UntilState(cHashedString state, int maxTicks = kPatience);
    Pilot& UntilOnGround(int maxTicks = kPatience);
    /// Holds left or right until he is there, and stops.
    Pilot& WalkTo(float x);

    Sim::cGameItem& Player() const;
    Vect2 Position() const;
    cHashedString State() const;
    /// "at (x, y) in STATE on tick N"
    std::string Describe() const;

private:
    static constexpr std::uint32_t Bit(Control control) { return 1u << static_cast<unsigned>(control); }
    bool IsHeld(Control control) const { return (held & Bit(control)) != 0; }
    Input::sControllerState MakeRecord() const;

    Sim::cSimulation& simulation;
    StepFunction step;
    std::uint32_t held = 0;
    Input::sControllerState extras;
    int tick = 0;
};

/// The name of the state that an item is in.
std::string StateNameOf(const Sim::cGameItem& item);
