#include "rendering/device/Graphics.h"
#include "support/game/TestScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{

/// A street at dusk under six layers, with 30 walkers, 10 lamps and 10 static lights in the first screen.
/// SCREENS is its length.
constexpr const char* kStreet = R"lua(
    local width = SCREENS * 1280
    level{ max = { width, 1024 } }
    local seed = 1
    local function random(low, high) seed = seed * 16807 % 2147483647 return low + (high - low) * seed / 2147483647 end
    local function skyline(depth, speed, fill, low, high)
        local art = { depth = depth, speed = speed }
        for x = -100, width * speed + 1280, 110 do
            local w, h = random(70, 130), random(low, high)
            art[#art + 1] = { points = { { x, -40 }, { x, h }, { x + w / 2, h + random(0, 50) }, { x + w, h }, { x + w, -40 } },
                              fill = fill }
        end
        layer(art)
    end

    palette{ name = "night", lit = { black = "#2a1808", white = "#ffe2b0" },
             dark = { black = "#04060e", white = "#3c466c", saturation = 0.5 } }
    palette{ name = "items", lit = { white = "#ffe2b0" }, dark = { white = "#303850" } }
    layer{ depth = -9, speed = 0, resolution = 0.25, { sky = { "#141834", { 0.45, "#58406c" }, { 0.8, "#e08a58" } } },
           { glow = { 900, 560, 200 }, fill = "#ffe8c0" }, { circle = { 900, 560, 36 }, fill = "#fff4dc" } }
    skyline(-8, 0.25, { "#4a3a62", "#8a5464" }, 250, 420)
    skyline(-7, 0.5, "#2a2444", 200, 360)
    layer{ depth = -3, palette = "night",
           { svg = [[<pattern id="bricks" width="48" height="32" patternUnits="userSpaceOnUse"><rect width="48" height="32" fill="#8a7868"/>
                     <path d="M0 1H48M0 17H48M12 1V17M36 17V33" stroke="#5c4e46" stroke-width="2"/></pattern>]] },
           { rect = { 0, 0, 700, 330 }, fill = "url(#bricks)", every = 820 } }
    layer{ depth = 0, palette = "night", { platforms = true, stroke = "#222", width = 10 },
           { shimmies = true, stroke = "#333", width = 30, dashes = { 4, 14 } }, { solids = true, fill = "#111", rim = "#aab" } }
    layer{ depth = 2, speed = 1.3,
           { points = { { 0, -40 }, { 60, 50 }, { 90, 20 }, { 130, 70 }, { 220, -40 } }, fill = "#020208", every = 530 } }
    actions{ { Type = "setgloballuminance", luminance = 1 } }

    solid{ rect = { 0, 0, width, 100 } }
    for x = 0, width - 1, 1280 do
        solid{ rect = { x + 800, 330, 400, 30 } }
        platform{ from = { x + 100, 330 }, to = { x + 500, 330 } }
        shimmy{ from = { x + 760, 100 }, to = { x + 760, 360 } }
        for left = x + 20, x + 1200, 128 do
            static_light{ points = { { left + 40, 230 }, { left, 100 }, { left + 80, 100 } }, colour = "#ffd9a0" }
        end
    end

    canim{ name = "walker", source = [[
        sprite{ name = "limb", box = { -6, -30, 6, 6 }, svg = '<rect x="-4" y="-29" width="8" height="33" rx="4" fill="#ccc"/>' }
        sprite{ name = "torso", box = { -12, -4, 12, 62 },
                svg = '<rect x="-9" width="18" height="40" rx="7" fill="#ddd"/><circle cy="51" r="9" fill="#eee"/>' }
        local joints = { { name = "torso", at = { 0, 44 } } }
        for _, limb in ipairs{ { "a", 0 }, { "b", 0 }, { "c", 34 }, { "d", 34 } } do
            joints[#joints + 1] = { name = limb[1], sprite = "limb", parent = "torso", at = { 0, limb[2] } }
            joints[#joints + 1] = { name = limb[1] .. "2", sprite = "limb", parent = limb[1], at = { 0, -26 }, angle = -12 }
        end
        rig{ joints = joints, labels = { { name = "walk", frames = 20, loop = true,
             keys = { { a = 25, b = -25, c = -30, d = 30 }, { a = -25, b = 25, c = 30, d = -30 } } } } }]] }
    state_graph{ name = "walker", States = { { name = "idle", anim = "walk", playmode = "loop" } } }
    item_type{ name = "walker", physics = { fixed = true }, viz = { sources = { "walker" } } }
    item_type{ name = "lamp", physics = { fixed = true },
               lighting = { lights = { { emittype = 2, arcangle = 40, direction = { 0, -260 } } } } }
    item_type{ name = "eye", physics = { fixed = true }, fogofwar = { revealradius = 900 } }
    item{ type = "eye", at = { 640, 200 } }
    for walker = 0, 29 do item{ type = "walker", at = { 30 + walker * 42, walker % 3 == 0 and 372 or 112 } } end
    for lamp = 0, 9 do item{ type = "lamp", at = { 80 + lamp * 125, 560 } } end)lua";

/// Real time includes the driver's threads; the time of this thread holds our share and its vertex work.
void Frame(benchmark::State& state, bool fog)
{
    TestScene scene("SCREENS = " + std::to_string(3 * state.range(0)) + kStreet, {.fog = fog, .bloom = true});
    scene.Draw(20);
    for (auto _ : state)
    {
        scene.Step();
        scene.Render();
    }
    state.counters["draw_calls"] = FGraphics::GetDrawCallCount();
    if (const char* path = std::getenv("VANTOREL_SCREENSHOT"))
        Picture::OfBackBuffer().SavePng(path);
}

BENCHMARK_CAPTURE(Frame, fog, true)->Name("scene/frame")->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, clear, false)
    ->Name("scene/frame_without_fog")
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
