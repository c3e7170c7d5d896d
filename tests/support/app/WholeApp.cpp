#include "support/app/WholeApp.h"

#include "app/CommandLine.h"
#include "input/InputEvent.h"
#include "platform/audio/Device.h"
#include "platform/audio/EventSystem.h"
#include "platform/gpu/Object.h"
#include "resources/TextureManager.h"
#include "sound/FenkSound.h"
#include "ui/ScreenManager.h"
#include "ui/WidgetInstance.h"
#include "util/Message.h"
#include "util/StartupOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sstream>

namespace
{

/// As the tests' graphics have it: a window nobody sees, drawn by llvmpipe on the calling thread, so that what a
/// test measures after a frame does not depend on when the driver's threads let go of their buffers.
void ChooseDevices()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The menus' links to the game's pages open no browser.
    setenv("BROWSER", "true", 1);
}

} // namespace

std::string sAppFootprint::Describe() const
{
    std::ostringstream text;
    text << "gpu objects " << gpuObjects << ", voices " << voices << ", sound events " << soundEvents << ", screens "
         << screens << ", widget instances " << widgetInstances << ", textures " << textures << ", canims " << canims
         << ", heap bytes " << heapBytes;
    return text.str();
}

WholeApp::WholeApp(const AppFolder& folder, std::vector<std::string> arguments)
    : folder(folder), arguments(std::move(arguments)), previousFolder(std::filesystem::current_path())
{
    ChooseDevices();
    Boot();
}

WholeApp::~WholeApp()
{
    ShutDown();
}

/// In the order of `main`: the options, the platform, then the application.
void WholeApp::Boot()
{
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    const cCommandLine commandLine(argv);
    StartupOptions() = commandLine.ToOptions();
    std::filesystem::current_path(folder.ProgramFolder());
    platform.emplace();
    app.emplace(commandLine);
    app->SetFrameTime(kFrameTime);
    quit = false;
}

void WholeApp::ShutDown()
{
    app.reset();
    platform.reset();
    StartupOptions() = {};
    std::filesystem::current_path(previousFolder);
}

void WholeApp::Restart()
{
    ShutDown();
    Boot();
}

bool WholeApp::Frame()
{
    if (quit)
        return false;
    quit = !app->Update() || !Platform::PumpEvents(app->GetInput());
    ++frames;
    NoteNewScreens();
    return !quit;
}

void WholeApp::NoteNewScreens()
{
    std::vector<std::string> now = ActiveScreens();
    static const bool traced = std::getenv("VANTOREL_TRACE_SCREENS") != nullptr;
    for (const std::string& name : now)
        if (std::ranges::find(active, name) == active.end())
        {
            shown.push_back(name);
            if (traced)
                std::fprintf(stderr, "frame %llu: %s\n", static_cast<unsigned long long>(frames),
                             DescribeScreens().c_str());
        }
    active = std::move(now);
}

void WholeApp::Run(int count)
{
    for (int frame = 0; frame < count && Frame(); ++frame)
    {
    }
}

bool WholeApp::RunUntil(const std::function<bool()>& done, int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        if (done())
            return true;
        if (!Frame())
            return false;
    }
    return done();
}

void WholeApp::Key(Platform::KeyCode key, bool down)
{
    app->GetInput().OnKey(key, down, false);
}

void WholeApp::TapKey(Platform::KeyCode key)
{
    Key(key, true);
    Frame();
    Key(key, false);
    Frame();
}

void WholeApp::Pad(Platform::PadKey key, bool down, std::uint32_t slot)
{
    sMessage message(MessageType::InputEvent);
    message.SetPayload(Input::sInputEvent{.kind = down ? Input::EventKind::PadPress : Input::EventKind::PadRelease,
                                          .slot = slot,
                                          .key = std::uint32_t(key)});
    app->GetMessageBus().Post(std::move(message));
}

void WholeApp::TapPad(Platform::PadKey key)
{
    Pad(key, true);
    Frame();
    Pad(key, false);
    Frame();
}

void WholeApp::MovePointer(int x, int y)
{
    app->GetInput().OnMouseMove(x, y);
}

void WholeApp::PointerButton(Platform::MouseButton button, bool down)
{
    app->GetInput().OnMouseButton(button, down);
}

std::vector<std::string> WholeApp::ActiveScreens()
{
    std::vector<std::string> names;
    for (const UI::Screen* screen : app->GetUI().GetManager().GetActiveScreens())
        names.push_back(screen->GetDefinition().GetName());
    return names;
}

bool WholeApp::IsActive(std::string_view layout)
{
    const std::vector<std::string> names = ActiveScreens();
    return std::ranges::find(names, layout) != names.end();
}

bool WholeApp::IsFocused(std::string_view widget)
{
    return std::ranges::any_of(app->GetUI().GetManager().GetActiveScreens(), [&](const UI::Screen* screen) {
        const UI::WidgetInstance* focus = screen->GetFocus();
        return focus && focus->GetName() == widget;
    });
}

std::string WholeApp::DescribeScreens()
{
    std::string text = "active screens:";
    for (const UI::Screen* screen : app->GetUI().GetManager().GetActiveScreens())
    {
        const UI::WidgetInstance* focus = screen->GetFocus();
        text += " " + screen->GetDefinition().GetName() + (focus ? "(" + focus->GetName() + ")" : "");
    }
    return text + "; state " + std::to_string(int(app->GetState()));
}

sAppFootprint WholeApp::Footprint()
{
    const Audio::EventSystem& sound = FenkSound::Instance().GetSystem();
    const Audio::Device* device = sound.GetDevice();
    return {.gpuObjects = Gpu::Object::GetLiveCount(),
            .voices = device ? device->GetVoiceCount() : 0,
            .soundEvents = sound.GetEventCount(),
            .screens = app->GetUI().GetManager().GetScreenCount(),
            .widgetInstances = UI::WidgetInstance::GetLiveCount(),
            .textures = Rendering::TextureManager::Instance().LoadedCount(),
            .canims = Animation::cAnimationManager::Instance().LoadedCount(),
            .heapBytes = mallinfo2().uordblks};
}
