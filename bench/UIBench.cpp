#include "animation/AnimationManager.h"
#include "contentbuild/animation/RigCompiler.h"
#include "contentbuild/core/BuildJob.h"
#include "contentbuild/textures/TextureWriter.h"
#include "contentbuild/ui/LayoutCompiler.h"
#include "platform/gpu/Object.h"
#include "platform/gpu/Pipeline.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "resources/BitmapFontManager.h"
#include "resources/TextureManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "support/gpu/BlockFont.h"
#include "support/gpu/TestGraphics.h"
#include "ui/DuloScreenDef.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "util/BinaryReader.h"
#include "util/StringUtil.h"

#include <benchmark/benchmark.h>

namespace
{

/// Groups of ten: the group, then three each of labels, images and anims, spread over the screen.
std::string ScreenOfWidgets(int count)
{
    return Util::Format(R"(
        for g = 0, %d - 1 do
            local kids = {}
            for i = 0, 2 do
                local x = (i - 1) * 0.03
                table.insert(kids, label{ name = "l" .. i, at = { x, 0.02 }, size = { 0.03, 0.02 }, text = "Go",
                                          style = { font = "blocks", size = 12, colour = { 255, 255, 255 } } })
                table.insert(kids, image{ name = "i" .. i, at = { x, 0 }, size = { 0.02, 0.02 }, texture = "white.tex" })
                table.insert(kids, anim{ name = "a" .. i, at = { x, -0.02 }, size = { 0.02, 0.02 }, look = "dot",
                                         state = "idle" })
            end
            group{ name = "g" .. g, at = { 0.05 + (g %% 10) * 0.1, 0.05 + math.floor(g / 10) * 0.09 }, children = kids }
        end)",
                        count / 10);
}

/// A device, the managers, and the art that the widgets use, already loaded.
struct sUIStage
{
    sUIStage()
    {
        files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
        sBlockFont{}.Write(files);
        files.Write("dot.rig.lua", R"(
            sprite{ name = "dot", box = { -8, -8, 8, 8 }, svg = '<circle r="8" fill="#fff"/>' }
            rig{ name = "widget", joints = { { name = "dot" } }, labels = { { name = "idle", frames = 1, keys = { {} } } } })");
        ContentBuild::cBuildJob job(files.DataFolder(), "dot.rig.lua", ".rig.lua");
        ContentBuild::CompileRig(job);
        for (const auto& [path, bytes] : job.Outputs())
            files.Write(path, bytes);
        Rendering::TextureManager::Instance().Load("textures/ui/white.tex");
        BitmapFontManager::Instance().LoadFont("blocks");
        animations.Load("dot");
    }

    LogCapture log; // Keeps the timing lines off the console.
    TestFiles files;
    TestGraphics graphics{files};
    Animation::cAnimationManager animations{false};
    UI::cScreenManager manager{UI::sScreenManagerSettings{}};
};

void Load(benchmark::State& state)
{
    sUIStage stage;
    const std::vector<std::uint8_t> layout = ContentBuild::CompileLayoutText(ScreenOfWidgets(1000));
    for (auto _ : state)
    {
        UI::DuloScreenDef definition(stage.manager, "bench.dulo");
        BinaryReader reader(layout);
        benchmark::DoNotOptimize(definition.Load(reader));
    }
}

void Instantiate(benchmark::State& state)
{
    sUIStage stage;
    const std::vector<std::uint8_t> layout = ContentBuild::CompileLayoutText(ScreenOfWidgets(1000));
    UI::DuloScreenDef definition(stage.manager, "bench.dulo");
    BinaryReader reader(layout);
    definition.Load(reader);
    for (auto _ : state)
        benchmark::DoNotOptimize(definition.Instantiate());
}

/// A frame of a screen: its update, one pointer move and its drawing.
void Frame(benchmark::State& state)
{
    sUIStage stage;
    stage.files.Write("ui/bench.dulo", ContentBuild::CompileLayoutText(ScreenOfWidgets(int(state.range(0)))));
    UI::Form form(stage.manager);
    form.LoadScreen("bench.dulo");
    stage.manager.ActivateForm(form.GetScreenId());
    const auto frame = [&](int step) {
        stage.manager.Update(1.0f / 60.0f);
        stage.manager.HandleInput({.kind = Input::EventKind::PointerMove, .pointerX = step % 1280, .pointerY = 360});
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        stage.manager.Draw(1.0f / 60.0f, nullptr);
        Gpu::Finish();
    };

    frame(0); // The driver compiles its shaders.
    int step = 0;
    const std::uint64_t objectsBefore = Gpu::Object::GetCreatedCount();
    for (auto _ : state)
        frame(++step);
    state.counters["draw_calls"] = FGraphics::GetDrawCallCount();
    state.counters["gpu_objects_made"] = double(Gpu::Object::GetCreatedCount() - objectsBefore);
    FGraphics::EndFrame();
}

BENCHMARK(Load)->Name("ui/load")->Unit(benchmark::kMillisecond);
BENCHMARK(Instantiate)->Name("ui/load/instantiate")->Unit(benchmark::kMillisecond);
// A software renderer draws on threads of its own, so these count the whole process's time.
BENCHMARK(Frame)->Name("ui/frame")->Arg(100)->Arg(400)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
