#include "BenchSupport.h"

#include "rendering/device/Graphics.h"

#include <ctime>

namespace
{

constexpr int kSettlingFrames = 60;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

void TimeFrames(benchmark::State& state, const std::function<void()>& frame)
{
    for (int settling = 0; settling < kSettlingFrames; ++settling)
        frame();
    const double start = ThreadSeconds();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    state.counters["main_thread_ms"] =
        benchmark::Counter((ThreadSeconds() - start) * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = FGraphics::GetDrawCallCount();
}
