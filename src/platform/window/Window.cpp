#include "platform/window/Window.h"

#include <SDL.h>

namespace Platform
{

std::unique_ptr<Window> Window::Create(const char* title, int width, int height, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }

    SDL_Window* handle = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!handle)
    {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }

    SDL_StopTextInput(); // An input method would swallow the keys.
    return std::unique_ptr<Window>(new Window(handle));
}

Window::~Window()
{
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::GetRefreshRate() const
{
    constexpr int kUsualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate;
}

} // namespace Platform
