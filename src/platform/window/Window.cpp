#include "platform/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <string_view>

namespace Platform
{

void KeepGraphicsDriverLoaded()
{
    const auto note = [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.ends_with("_dri.so") || path.find("libgallium") != std::string_view::npos)
            *static_cast<std::string*>(found) = path;
        return 0;
    };
    std::string driver;
    dl_iterate_phdr(note, &driver);
    if (!driver.empty())
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

std::unique_ptr<Window> Window::Create(const char* title, const sPlacement& placement, std::string& error)
{
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(placement.monitor);
    SDL_Window* handle = SDL_CreateWindow(title, centre, centre, placement.mode.width, placement.mode.height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!handle)
    {
        error = SDL_GetError();
        return nullptr;
    }

    SDL_StopTextInput(); // An input method would swallow the keys.
    KeepGraphicsDriverLoaded();
    return std::unique_ptr<Window>(new Window(handle));
}

Window::~Window()
{
    SDL_DestroyWindow(handle);
}

bool Window::Place(const sPlacement& placement, std::string& error)
{
    SDL_SetWindowFullscreen(handle, 0);
    SDL_SetWindowSize(handle, placement.mode.width, placement.mode.height);
    if (placement.fullscreen || SDL_GetWindowDisplayIndex(handle) != placement.monitor)
    {
        const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(placement.monitor);
        SDL_SetWindowPosition(handle, centre, centre);
    }

    if (placement.fullscreen && !EnterFullscreen(placement))
    {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMouseGrab(handle, placement.fullscreen ? SDL_TRUE : SDL_FALSE);
    return true;
}

bool Window::EnterFullscreen(const sPlacement& placement)
{
    const SDL_DisplayMode wanted{0, placement.mode.width, placement.mode.height, placement.mode.refreshRate};
    SDL_DisplayMode found{};
    if (!SDL_GetClosestDisplayMode(placement.monitor, &wanted, &found) || found.w != wanted.w || found.h != wanted.h)
        return SDL_SetError("The monitor has no mode of %d x %d", wanted.w, wanted.h) == 0;
    return SDL_SetWindowDisplayMode(handle, &found) == 0 && SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN) == 0;
}

void Window::Show()
{
    SDL_ShowWindow(handle);
}

int Window::GetRefreshRate() const
{
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate;
}

} // namespace Platform
