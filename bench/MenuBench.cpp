#include "BenchSupport.h"

#include "input/InputEvent.h"
#include "platform/gpu/Object.h"
#include "platform/gpu/Pipeline.h"
#include "profile/CampaignManager.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "screens/frontend/TitleScreen.h"
#include "util/Heap.h"
#include "util/Message.h"

#include <optional>

namespace
{

/// The front end over the game's data: the title with the main menu and its ticker open.
struct sMenuStage : sScreenStage<CampaignManager>
{
    sMenuStage()
    {
        host.MakeGlobalScreens();
        title.emplace(host);
        host.GetManager().ActivateForm(title->GetScreenId());
        for (const Input::EventKind kind : {Input::EventKind::KeyPress, Input::EventKind::KeyRelease})
        {
            sMessage message(MessageType::InputEvent);
            message.SetPayload(Input::sInputEvent{.kind = kind, .slot = Input::kKeyboardSlot, .key = 1});
            host.OnMessage(message);
        }
    }

    std::optional<TitleScreen> title;
};

std::size_t LiveHeapBlocks()
{
    std::size_t blocks = 0;
    for (const HeapId heap : {HeapId::Main, HeapId::Movies, HeapId::Particles})
        blocks += Heap::GetLiveBlocks(heap).size();
    return blocks;
}

/// One frame of the main menu over the title: the host's update, then its drawing at 1280 x 720.
void MenuFrame(benchmark::State& state)
{
    sMenuStage stage;
    const auto frame = [&] {
        stage.host.Update(1.0f / 60.0f);
        FGraphics::BeginFrame();
        FGraphics::Clear(kBlack);
        stage.host.Render(1.0f / 60.0f, nullptr);
        Gpu::Finish();
    };
    for (int warm = 0; warm < 3; ++warm)
        frame(); // The driver compiles its shaders; the screens settle.
    const std::uint64_t objectsBefore = Gpu::Object::GetCreatedCount();
    const std::size_t blocksBefore = LiveHeapBlocks();
    for (auto _ : state)
        frame();
    state.counters["draw_calls"] = FGraphics::GetDrawCallCount();
    state.counters["gpu_objects_made"] = double(Gpu::Object::GetCreatedCount() - objectsBefore);
    state.counters["heap_blocks_made"] = double(LiveHeapBlocks()) - double(blocksBefore);
    FGraphics::EndFrame();
}

} // namespace

// A software renderer draws on threads of its own, so this counts the whole process's time.
BENCHMARK(MenuFrame)->Name("frontend/menu_frame")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
