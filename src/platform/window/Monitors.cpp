#include "platform/window/Monitors.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace Platform
{
namespace
{

sMonitor DescribeMonitor(int index)
{
    const char* name = SDL_GetDisplayName(index);
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(index, &mode);
    sMonitor monitor{name ? name : "", {mode.w, mode.h, mode.refresh_rate}};

    for (int i = SDL_GetNumDisplayModes(index) - 1; i >= 0; --i)
        if (SDL_GetDisplayMode(index, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            monitor.modes.push_back({mode.w, mode.h, mode.refresh_rate});
    if (monitor.modes.empty())
        monitor.modes.push_back(monitor.desktop);
    return monitor;
}

/// SDL falls back to a driver that draws nowhere when it finds no display; only one asked for is wanted.
bool IsStandIn(const char* driver)
{
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool choseOne = chosen && *chosen;
    return !choseOne && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

/// Holds back what the window system's libraries print to standard error while SDL looks for a display: each driver
/// that finds none may say so in its own words, and only a display that was found lets them be heard.
class cHeldErrors
{
public:
    cHeldErrors() : held(memfd_create("display search", MFD_CLOEXEC))
    {
        if (held < 0)
            return;
        standardError = dup(STDERR_FILENO);
        if (standardError >= 0)
            dup2(held, STDERR_FILENO);
    }
    cHeldErrors(const cHeldErrors&) = delete;
    cHeldErrors& operator=(const cHeldErrors&) = delete;
    ~cHeldErrors() { Release(false); }

    /// Standard error is itself again; with `pass`, it gets what was held.
    void Release(bool pass)
    {
        if (standardError >= 0)
        {
            dup2(standardError, STDERR_FILENO);
            close(std::exchange(standardError, -1));
            char block[4096];
            off_t at = 0;
            for (ssize_t size; pass && (size = pread(held, block, sizeof block, at)) > 0; at += size)
                if (write(STDERR_FILENO, block, std::size_t(size)) != size)
                    break;
        }
        if (held >= 0)
            close(std::exchange(held, -1));
    }

private:
    int held;
    int standardError = -1;
};

bool StartVideo(std::string& error)
{
    cHeldErrors heldErrors;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        error = SDL_GetError();
    else if (IsStandIn(SDL_GetCurrentVideoDriver()))
    {
        error = std::string("SDL found none, and its \"") + SDL_GetCurrentVideoDriver() + "\" driver stood in";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    heldErrors.Release(error.empty());
    return error.empty();
}

} // namespace

Desktop::Desktop()
{
    connected = StartVideo(error);
}

Desktop::~Desktop()
{
    if (connected)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<sMonitor> Desktop::ListMonitors() const
{
    std::vector<sMonitor> monitors;
    for (int i = 0; connected && i < SDL_GetNumVideoDisplays(); ++i)
        monitors.push_back(DescribeMonitor(i));
    return monitors;
}

} // namespace Platform
