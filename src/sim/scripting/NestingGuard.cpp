#include "sim/scripting/NestingGuard.h"

#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "util/Log.h"

namespace Sim
{

namespace
{

constexpr const char* kStateLoop = "You have an infinite state loop!";

thread_local const cSimulation* reportingTo = nullptr;

} // namespace

StateLoopReportScope::StateLoopReportScope(const cSimulation& simulation) : outer(reportingTo)
{
    reportingTo = &simulation;
}

StateLoopReportScope::~StateLoopReportScope()
{
    reportingTo = outer;
}

void ReportStateLoop(const cSimulation& simulation)
{
    LogInfo(LogChannel::Game, kStateLoop);
    cSimErrorEvent error;
    error.kind = cSimErrorEvent::kStateLoop;
    error.text = kStateLoop;
    simulation.SendExternalEvent(error);
}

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
        if (reportingTo)
            return ReportStateLoop(*reportingTo);
        return LogInfo(LogChannel::Game, kStateLoop);
    }
}

} // namespace Sim
