#include "app/AppMain.h"

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FatalError.h"
#include "app/FramePacer.h"
#include "app/PlatformBoot.h"
#include "platform/System.h"
#include "util/Log.h"

#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void QuitAtOnce()
{
    LogInfo(LogChannel::Game, "Quitting the game NOW!");
    std::_Exit(EXIT_SUCCESS);
}

void Run(const cCommandLine& commandLine)
{
    const cPlatformBoot platform;
    cApp app(commandLine);
    for (cFramePacer pacer; app.Update();)
    {
        pacer.WaitForNextFrame();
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
