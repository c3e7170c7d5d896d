#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform
{

/// A window on the desktop. Main thread only.
class Window
{
public:
    /// Null, with the reason in `error`, when there is no display.
    static std::unique_ptr<Window> Create(const char* title, int width, int height, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Of the display that it is on; 60 when that does not say.
    int GetRefreshRate() const;

private:
    explicit Window(SDL_Window* handle) : handle(handle) {}

    SDL_Window* handle;
};

} // namespace Platform
