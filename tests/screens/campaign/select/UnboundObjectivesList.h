#pragma once

#include "screens/campaign/ObjectivesList.h"
#include "sim/scripting/Objective.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <vector>

/// On a screen whose layout lacks the list's rows, the objectives list binds nothing and runs its clocks quietly.
inline void ExpectAnObjectivesListWithNoRows(const UI::Form& screen)
{
    HudObjectives list;
    list.Bind(screen);
    Sim::sObjective objective;
    objective.state = Sim::ObjectiveState::Complete;
    const std::vector<const Sim::sObjective*> objectives{&objective, &objective};
    for (int call = 0; call < 8; ++call)
        list.Update(1.0f, objectives);
    EXPECT_FALSE(list.GetRow(0).IsBound());
}
