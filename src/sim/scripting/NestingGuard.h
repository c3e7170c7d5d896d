#pragma once

namespace Sim
{

/// The things that data can nest without end. Each has a limit of its own.
enum class Nesting
{
    LoadingActions,
    LoadingConditions,
    LoadingTransitions,
    RunningActions,
    RunningGraphs,
};

class cSimulation;

void LogRunawayNesting(Nesting kind);

/// Logs a state loop and tells the simulation's presentation, which shows it to the tester.
void ReportStateLoop(const cSimulation& simulation);

/// While one lives, runaway actions and graphs on this thread are reported to its simulation as state loops.
class StateLoopReportScope
{
public:
    explicit StateLoopReportScope(const cSimulation& simulation);
    ~StateLoopReportScope();
    StateLoopReportScope(const StateLoopReportScope&) = delete;
    StateLoopReportScope& operator=(const StateLoopReportScope&) = delete;

private:
    const cSimulation* outer;
};

/// Keeps data that contains or calls itself from overflowing the stack. Once the limit is passed, every further
/// nested call is refused until the outermost has returned, so that data that branches ends as promptly.
///
///     const NestingGuard<Nesting::RunningGraphs> nesting;
///     if (nesting.IsTooDeep())
///         return false;
template <Nesting kKind>
class NestingGuard
{
public:
    static constexpr int kMaxDepth = 64;

    NestingGuard()
    {
        if (++depth > kMaxDepth && !tooDeep)
        {
            tooDeep = true;
            LogRunawayNesting(kKind);
        }
    }

    ~NestingGuard()
    {
        if (--depth == 0)
            tooDeep = false;
    }

    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    bool IsTooDeep() const { return tooDeep; }

private:
    static inline thread_local constinit int depth = 0;
    static inline thread_local constinit bool tooDeep = false;
};

} // namespace Sim
