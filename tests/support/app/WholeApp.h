#pragma once

#include "app/App.h"
#include "app/PlatformBoot.h"
#include "platform/window/Gamepads.h"
#include "platform/window/KeyCode.h"
#include "platform/window/WindowEvents.h"
#include "support/LogCapture.h"
#include "support/app/AppFolder.h"
#include "util/Units.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the program holds at a moment, each where the code keeps it.
struct sAppFootprint
{
    std::uint64_t gpuObjects = 0;    ///< Live objects of the GPU layer.
    std::size_t voices = 0;          ///< Sources of the sound device that voices hold.
    std::size_t soundEvents = 0;     ///< Events that the sound layer holds or still hears.
    std::size_t screens = 0;         ///< Screens of the screen manager, active or not.
    std::size_t widgetInstances = 0; ///< On every screen.
    std::size_t textures = 0;        ///< In the texture manager.
    std::size_t canims = 0;          ///< In the animation manager.
    /// The C heap's bytes in use, with the freed blocks that threads keep cached; 0 under a sanitizer, which keeps
    /// its own.
    std::size_t heapBytes = 0;

    std::string Describe() const;
};

/// The whole program in the test's process, as `main` runs it: the platform's boot, then `cApp` with its UI host,
/// screens, sound on OpenAL's null device and OpenGL on llvmpipe through SDL's offscreen driver, over the build's game
/// data. It runs in frames of one tick each, and input reaches it as the window's events reach the input thread, or
/// for pads as the input thread posts them on the bus. VANTOREL_TRACE_SCREENS=1 prints each screen as it comes.
class WholeApp
{
public:
    static constexpr float kFrameTime = kTickSeconds;
    /// Two minutes of frames: longer than the slowest load under a sanitizer on a busy machine takes.
    static constexpr int kPatience = 60 * 120;

    /// Boots in `folder`, which must outlive it, with the program's arguments (such as "-level", "foundry").
    explicit WholeApp(const AppFolder& folder, std::vector<std::string> arguments = {});
    ~WholeApp();

    /// One turn of the program's loop. False once the program has quit.
    bool Frame();
    void Run(int frames);
    /// Frames until `done` holds or the program quits; whether `done` held within `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames = kPatience);
    /// Shuts the program down and starts it again in the same folder: a second process's worth.
    void Restart();
    bool HasQuit() const { return quit; }
    std::uint64_t FrameCount() const { return frames; }

    void Key(Platform::KeyCode key, bool down);
    /// Pressed for one frame, and released for one.
    void TapKey(Platform::KeyCode key);
    void Pad(Platform::PadKey key, bool down, std::uint32_t slot = 0);
    void TapPad(Platform::PadKey key);
    void MovePointer(int x, int y);
    void PointerButton(Platform::MouseButton button, bool down);

    /// The layouts of the active screens, bottom first, as "titlescreen.dulo".
    std::vector<std::string> ActiveScreens();
    bool IsActive(std::string_view layout);
    /// Each layout as it became active, in order, from the boot or the last `ForgetShown` on.
    const std::vector<std::string>& Shown() const { return shown; }
    void ForgetShown() { shown.clear(); }
    /// Some active screen's focus is an instance of that name, as "quitBtn".
    bool IsFocused(std::string_view widget);
    /// The names of the active screens, for a failure's message.
    std::string DescribeScreens();
    sAppFootprint Footprint();

    cApp& App() { return *app; }
    cUIHost& UI() { return app->GetUI(); }
    LogCapture& Log() { return log; }

private:
    void Boot();
    void ShutDown();
    void NoteNewScreens();

    const AppFolder& folder;
    std::vector<std::string> arguments;
    std::filesystem::path previousFolder;
    LogCapture log;
    std::optional<cPlatformBoot> platform;
    std::optional<cApp> app;
    bool quit = false;
    std::uint64_t frames = 0;
    std::vector<std::string> active;
    std::vector<std::string> shown;
};
