#include "presentation/cameras/CameraManager.h"
#include "sim/output/CameraEvents.h"
#include "support/game/CameraScene.h"
#include "util/Units.h"

#include <benchmark/benchmark.h>

namespace
{

/// A follow, a rail of 32 edges, a boss and a positional camera; the view pans and shakes, and its ease never ends.
void CamerasUpdate(benchmark::State& state)
{
    CameraScene scene(R"(
        camera("Follow", 1, { pushfacing = 0.25, velocityblend = { { time = 0, val = 1 }, { time = 900, val = 2 } } })
        local rail = {}
        for i = 0, 32 do
            rail["node" .. i] = { position = { 200 * i, 1000 + i % 2 * 50 }, pushfacing = 0.25,
                                  adjacentEdges = { math.max(i - 1, 0), math.min(i, 31) } }
            if i < 32 then rail["edge" .. i] = { node1 = i, node2 = i + 1 } end
        end
        camera("Rail", 2, rail)
        camera("Boss", 3, { tag = "boss" })
        camera("Positional", 4, { target = { 5000, 2000 }, enablepan = true }, { ease_duration = 1e9, ease_blend = 12 }))",
                      R"(item{ type = "marker", name = "boss", at = { 2500, 1000 } })");
    scene.Tick();
    for (const std::uint32_t id : {2, 3, 4})
        scene.Push(id);
    Sim::cShakeCameraEvent shake;
    shake.duration = 1e9f;
    shake.speed = 0.05f;
    shake.magnitude.keys = {{0.0f, 10.0f}, {1.0f, 0.0f}};
    scene.Send(shake);

    CameraManager& cameras = scene.Cameras();
    scene.controller.axes[Input::kRightX] = 1.0f;
    for (auto _ : state)
    {
        scene.controller.axes[Input::kRightX] *= -1.0f;
        cameras.ReadPanInput(scene.controller);
        cameras.Update(kTickSeconds);
        benchmark::DoNotOptimize(cameras.GetFinalView().origin.x);
    }
}
BENCHMARK(CamerasUpdate)->Name("cameras/update");

} // namespace
