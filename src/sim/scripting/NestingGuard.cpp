#include "sim/scripting/NestingGuard.h"

#include "util/Log.h"

namespace Sim
{

void LogRunawayNesting(Nesting kind)
{
    switch (kind)
    {
    case Nesting::LoadingActions:
        return LogInfo(LogChannel::Game, "Actions are nested too deeply; does a table contain itself?");
    case Nesting::LoadingConditions:
        return LogInfo(LogChannel::Lua, "Conditions are nested too deeply; does a table contain itself?");
    case Nesting::LoadingTransitions:
        return LogInfo(LogChannel::Game, "Transitions are nested too deeply; does a table contain itself?");
    case Nesting::RunningActions:
    case Nesting::RunningGraphs:
        return LogInfo(LogChannel::Game, "You have an infinite state loop!");
    }
}

} // namespace Sim
