#include "contentbuild/textures/TextureWriter.h"
#include "contentbuild/ui/LayoutCompiler.h"
#include "platform/gpu/Pipeline.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "support/TestFiles.h"
#include "support/gpu/BlockFont.h"
#include "support/gpu/TestGraphics.h"
#include "ui/Form.h"
#include "ui/ScreenManager.h"
#include "ui/widgets/ScrollList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Ten rows of items, each a group of an image and a label, scrolling eased over eight frames.
constexpr std::string_view kList = R"(
templates = { group{ name = "row", size = { 0.4, 0.04 }, children = {
    image{ name = "back", size = { 0.4, 0.04 }, texture = "white.tex", colour = { 60, 60, 90 } },
    label{ name = "text", size = { 0.38, 0.04 }, text = "A row of the list", style = { font = "blocks", size = 20 } },
} } }
scroll_list{ name = "list", at = { 0.5, 0.5 }, size = { 0.4, 0.5 }, orientation = "vertical", rows = 10,
             scroll = "eased", scroll_frames = 8, scroll_gain = 0.5, start_row = 0, end_row = 10, min_cursor_row = 2,
             max_cursor_row = 7, item_template = "row", item_spacing = 0.01, item_width = 0.4, item_height = 0.04 }
)";

/// Updates and draws a list of `state.range(0)` items, stepping its selection by one item a frame.
void ListFrame(benchmark::State& state)
{
    const TestFiles files;
    sBlockFont{}.Write(files);
    files.Write("textures/ui/white.tex", ContentBuild::EncodeTexture({4, 4, {255, 255, 255, 255}}));
    files.Write("ui/list.dulo", ContentBuild::CompileLayoutText(kList));
    const TestGraphics graphics(files);
    UI::cScreenManager manager({}, nullptr);
    UI::Form form(manager);
    form.LoadScreen("list.dulo");
    manager.ActivateForm(form.GetScreenId());
    UI::ScrollList list;
    form.BindWidget(list, "list");
    const auto count = static_cast<std::int32_t>(state.range(0));
    for (std::int32_t item = 0; item < count; ++item)
        list.Get()->AddItem();

    std::int32_t selection = 0;
    const auto frame = [&] {
        list.SetSelectedIndex(selection);
        selection = (selection + 1) % count;
        manager.Update(1.0f / 60.0f);
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        manager.Draw(1.0f / 60.0f, nullptr);
        FGraphics::EndFrame();
        Gpu::Finish();
    };
    frame(); // The driver compiles its shaders.
    for (auto _ : state)
        frame();
}

// A software renderer draws on threads of its own, so this counts the whole process's time.
BENCHMARK(ListFrame)->Name("widgets/list")->Arg(100)->Arg(1000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
