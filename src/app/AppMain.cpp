#include "app/AppMain.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FatalError.h"
#include "app/PlatformBoot.h"
#include "platform/System.h"
#include "rendering/device/Display.h"
#include "util/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{

/// Where presenting does not wait for the display, such as under a hidden window, this waits instead. Its period is
/// a little short, so that it never makes a frame miss a refresh.
std::chrono::duration<float> ShortestFrame()
{
    constexpr float kShareOfRefresh = 0.9f;
    return std::chrono::duration<float>(kShareOfRefresh / FGraphics::GetMonitorRefreshRate());
}

[[noreturn]] void QuitAtOnce()
{
    LogInfo(LogChannel::Game, "Quitting the game NOW!");
    std::_Exit(EXIT_SUCCESS);
}

void Run(const cCommandLine& commandLine)
{
    const cPlatformBoot platform;
    cApp app(commandLine);
    for (auto frameStart = std::chrono::steady_clock::now(); app.Update();
         frameStart = std::chrono::steady_clock::now())
    {
        std::this_thread::sleep_for(ShortestFrame() - (std::chrono::steady_clock::now() - frameStart));
        if (!Platform::PumpEvents(app.GetInput()))
            QuitAtOnce();
    }
}

} // namespace

int AppMain(std::span<const char* const> arguments)
{
    const cCommandLine commandLine(arguments);
    StartupOptions() = commandLine.ToOptions();
    try
    {
        Run(commandLine);
        return EXIT_SUCCESS;
    }
    catch (const cFatalError& error)
    {
        std::fprintf(stderr, "%s%s%s", error.what(), error.reason.c_str(), error.reason.empty() ? "" : "\n");
        Platform::ShowMessageBox("Fatal Error", error.what());
        return EXIT_FAILURE;
    }
}
