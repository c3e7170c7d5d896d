#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <thread>

/// The benchmarks draw as the game does, with the software rasterizer's worker threads, one for each core; the tests
/// draw on their own thread.
int main(int argc, char** argv)
{
    setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
