#pragma once

#include "sim/core/SimTime.h"
#include "ui/widgets/Label.h"
#include "util/LocString.h"

namespace Sim
{
class cSensoryManager;
}

namespace UI
{
class Form;
}

/// The alarm panel: what raised the alarm, and while it cools down, the seconds left. The simulation can also show a
/// timed alarm of its own text, which wins over the level's alarm until it ends.
struct HudAlarm
{
    void Bind(const UI::Form& screen);
    /// `now` is the simulation's current time.
    void Update(const Sim::cSensoryManager& senses, const Sim::sSimTime& now) const;
    /// Shows the text, counting down, for that many seconds of simulation time from now.
    void SetOverride(const Sim::sSimTime& now, float seconds, const LocString& label);

    UI::Widget panel;
    UI::Label countdown;
    UI::Label label;
    Sim::sSimTime overrideEnd;
    LocString overrideLabel;
};
