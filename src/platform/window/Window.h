#pragma once

#include "platform/window/Monitors.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform
{

/// Mesa's driver keeps a few allocations in its globals for good, and is loaded as soon as a window can be drawn to.
/// Were it unloaded with the window, they would be lost, and a leak checker could not even tell whose they had been.
void KeepGraphicsDriverLoaded();

struct sPlacement
{
    int monitor = 0;
    sVideoMode mode; ///< The refresh rate matters only on the full screen.
    bool fullscreen = false;
};

/// A window that the GPU can draw to. The desktop must outlive it. Main thread only.
class Window
{
public:
    /// It starts hidden, as a plain window in the middle of the monitor. Null, with the reason in `error`, on failure.
    static std::unique_ptr<Window> Create(const char* title, const sPlacement& placement, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// A plain window keeps its corner while it stays on its monitor. On the full screen the pointer cannot leave it.
    /// False, with the reason in `error`, when the monitor cannot show the mode.
    bool Place(const sPlacement& placement, std::string& error);
    void Show();

    /// Of the monitor that it is on; 60 when that does not say.
    int GetRefreshRate() const;
    SDL_Window* GetHandle() const { return handle; }

private:
    explicit Window(SDL_Window* handle) : handle(handle) {}
    bool EnterFullscreen(const sPlacement& placement);

    SDL_Window* handle;
};

} // namespace Platform
