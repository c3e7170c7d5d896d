#include "app/FramePacer.h"
#include "input/InputThread.h"
#include "rendering/device/Graphics.h"
#include "support/TestFiles.h"
#include "support/gpu/TestGraphics.h"
#include "util/AppMessageBus.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace
{

/// Empty frames of a window with the input thread running, paced as the program paces them. The main thread's CPU
/// time against the real time shows that it waits; the process's share of a core adds the driver's drawing threads.
void IdleFrame(benchmark::State& state)
{
    const TestFiles files;
    const TestGraphics graphics(files);
    AppMessageBus bus;
    Input::cInputThreadPC input(bus);

    cFramePacer pacer;
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for ([[maybe_unused]] auto iteration : state)
    {
        FGraphics::BeginFrame();
        FGraphics::EndFrame();
        pacer.WaitForNextFrame();
        Platform::PumpEvents(input);
        bus.Dispatch();
    }
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const std::chrono::duration<double> wallSeconds = std::chrono::steady_clock::now() - wallStart;
    state.counters["process_core_share"] = cpuSeconds / wallSeconds.count();
}
BENCHMARK(IdleFrame)->Name("foundation/idle_frame")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
