#include "platform/window/Monitors.h"

#include <SDL.h>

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

} // namespace

Desktop::Desktop() : connected(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
{
    if (!connected)
        error = SDL_GetError();
    else if (IsStandIn(SDL_GetCurrentVideoDriver()))
    {
        error = std::string("SDL found none, and its \"") + SDL_GetCurrentVideoDriver() + "\" driver stood in";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        connected = false;
    }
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

void Desktop::ShowCursor(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace Platform
