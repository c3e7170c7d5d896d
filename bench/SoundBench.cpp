#include "support/SoundProject.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kEventCount = 64;

/// 64 loops, spread over the view.
struct sBusyScene
{
    explicit sBusyScene(Audio::Output output) : sound(output)
    {
        WriteSoundProject(files);
        LoadSoundProject(sound);
        for (int item = 0; item < kEventCount; ++item)
            sound.StartItemEvent(item, "test/loop", {{float(item) * 10.0f, 0.0f}, float(item), 10.0f}, false);
    }

    TestFiles files;
    FenkSound sound;
};

/// With no time passing, so that nothing is mixed: a real device does that on a thread of its own.
void Update(benchmark::State& state)
{
    sBusyScene scene(Audio::Output::Loopback);
    Listen(scene.sound, 0.1f);
    Listen(scene.sound, 0.1f);
    for (auto _ : state)
        scene.sound.Update(0.0f, {}, {640.0f, 360.0f});
}

void MixOneSecond(benchmark::State& state)
{
    sBusyScene scene(Audio::Output::Loopback);
    for (auto _ : state)
        benchmark::DoNotOptimize(Listen(scene.sound, 1.0f));
}

} // namespace

BENCHMARK(Update)->Name("sound/update")->Unit(benchmark::kMicrosecond);
BENCHMARK(MixOneSecond)->Name("sound/mix_one_second")->Unit(benchmark::kMillisecond);
