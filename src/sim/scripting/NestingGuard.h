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

void LogRunawayNesting(Nesting kind);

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
